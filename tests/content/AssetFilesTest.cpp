#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "support/AssetReferences.h"

// Every sprite and clip that the game names has its file, so nothing ships as a placeholder or
// plays as silence. Each test lists every name it misses, so one run shows the whole repair.
namespace {

namespace fs = std::filesystem;
using testing_support::AssetReferences;

std::string Listed(const std::vector<std::string>& lines) {
    std::string out = std::to_string(lines.size()) + ":";
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

const AssetReferences& References() {
    static const game::GameDataMgr tables = [] {
        game::GameDataMgr t;
        EXPECT_TRUE(t.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR))) << "a shipped table could not be read";
        return t;
    }();
    static const AssetReferences refs(fs::path(MG_ASSET_DIR).parent_path(), MG_ASSET_DIR, tables);
    return refs;
}

TEST(AssetFilesTest, TheListerReadsEveryAssetAndExpandsEveryBuiltName) {
    const AssetReferences& refs = References();
    EXPECT_TRUE(refs.unreadable().empty()) << "assets that do not parse " << Listed(refs.unreadable());
    EXPECT_TRUE(refs.unexpanded().empty()) << "names built at run time with no expansion in AssetReferences "
                                           << Listed(refs.unexpanded());
    // The lister finds what the board, the HUD and the plots play, and what the tables draw.
    for (const char* clip : {"SwitchToBoard", "Mergelv1", "CoinHud", "MergeCollectCoins", "LevelupPop", "Rain", "bgm"})
        EXPECT_TRUE(refs.clips().count(clip)) << clip;
    EXPECT_FALSE(refs.clips().count("CheckerboardPanel"));
    for (const char* sprite : {"icon/item_100", "icon/piece_box_1", "icon/transition_icon_0", "icon/double_icon_2"})
        EXPECT_TRUE(refs.sprites().count(sprite)) << sprite;
}

// A small tree shows the lister's rules: calls, a function about sounds, an unknown built name,
// a plot's music, and only the missing file reported.
TEST(AssetFilesTest, TheListerReportsWhatAFixtureTreeLacks) {
    const fs::path root = fs::temp_directory_path() / ("asset_refs_" + std::to_string(::getpid()));
    fs::create_directories(root / "src/board");
    fs::create_directories(root / "assets/sounds");
    fs::create_directories(root / "assets/plot");
    std::ofstream(root / "src/board/Thing.cpp") << R"(// "icon/in_a_comment"
void Thing::Tap() {
    PlaySound("Gone");
    Log::Info("Thing: tapped");
    image->SetSprite("icon/new_thing_" + std::to_string(n));
}

std::string Thing::TapSound(int kind) {
    return kind == 1 ? "Ding" : "Dong";
}
)";
    std::ofstream(root / "assets/plot/1.json") << R"({"Music": {"PlayMusic": ["Rain"]}})";
    for (const char* present : {"Ding", "Dong", "Rain"}) std::ofstream(root / "assets/sounds" / (std::string(present) + ".ogg"));
    const game::GameDataMgr noTables;
    const AssetReferences refs(root, root / "assets", noTables);
    const auto missing = refs.MissingClips();
    fs::remove_all(root);

    EXPECT_EQ(missing, std::vector<std::string>{"Gone (src/board/Thing.cpp:3)"});
    EXPECT_EQ(refs.clips().size(), 4u);  // Gone, Ding, Dong, Rain; not the log line's words
    ASSERT_EQ(refs.unexpanded().size(), 1u);
    EXPECT_NE(refs.unexpanded()[0].find("icon/new_thing_"), std::string::npos);
    EXPECT_TRUE(refs.sprites().empty());
}

TEST(AssetFilesTest, EveryClipTheGameNamesHasASound) {
    const auto missing = References().MissingClips();
    EXPECT_TRUE(missing.empty()) << "clips without assets/sounds/<name>.ogg " << Listed(missing);
}

TEST(AssetFilesTest, EverySpriteIsAPlainFolderAndName) {
    // Folders are lower camel case, as "propIcon" is.
    const std::regex plain("[a-z][A-Za-z]*(/[A-Za-z0-9_]+)+");
    std::vector<std::string> odd;
    for (const auto& [name, where] : References().sprites())
        if (!std::regex_match(name, plain)) odd.push_back("\"" + name + "\" (" + where + ")");
    EXPECT_TRUE(odd.empty()) << "sprites that are not a plain folder/name " << Listed(odd);
}

TEST(AssetFilesTest, EverySpriteTheGameNamesHasAPicture) {
    const auto missing = References().MissingPictures();
    EXPECT_TRUE(missing.empty()) << "sprites without assets/<name>.svg or .png " << Listed(missing);
}

}  // namespace
