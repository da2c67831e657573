#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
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

// A small tree shows the lister's rules: calls, a function about sounds, an unknown built name, a node path,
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
    cell->Find("icon/shadow");
    ExtendTools::GetChildByPath(panel->Cell(n), "icon/battery");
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

// A picture's shapes with its colours taken out: two pictures with the same outline differ only by
// colour, which a player does not tell apart at a glance on a small button.
std::string Outline(const fs::path& svg) {
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    static const std::regex defs("<defs>[\\s\\S]*?</defs>");
    static const std::regex colour(" (fill|stroke|stop-color|opacity)=\"[^\"]*\"");
    return std::regex_replace(std::regex_replace(text.str(), defs, ""), colour, "");
}

TEST(AssetFilesTest, EveryHudButtonHasAnOutlineOfItsOwn) {
    std::ifstream in(fs::path(MG_ASSET_DIR) / "panel/Interface.json");
    const nlohmann::json hud = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(hud.is_discarded()) << "panel/Interface.json does not parse";
    std::map<std::string, std::string> sprites;  // sprite -> the first button that shows it
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node, const std::string& path) {
        const std::string here = path + "/" + node.value("name", "");
        std::string sprite;
        bool button = false;
        for (const auto& part : node.value("components", nlohmann::json::array())) {
            if (part.value("type", "") == "Image") sprite = part.value("sprite", "");
            button = button || part.value("type", "") == "Button";
        }
        if (button && !sprite.empty()) sprites.emplace(sprite, here);
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, here);
    };
    walk(hud, "");
    ASSERT_GT(sprites.size(), 40u) << "the HUD's event buttons were not found";

    std::map<std::string, std::string> seen;  // outline -> the first button with it
    std::vector<std::string> alike;
    for (const auto& [sprite, where] : sprites) {
        const fs::path file = fs::path(MG_ASSET_DIR) / (sprite + ".svg");
        if (!fs::exists(file)) continue;  // a missing picture is the test above's fault
        const auto [first, fresh] = seen.emplace(Outline(file), where + " (" + sprite + ")");
        if (!fresh) alike.push_back(where + " (" + sprite + ") looks like " + first->second);
    }
    EXPECT_TRUE(alike.empty()) << "HUD buttons whose pictures differ only in colour " << Listed(alike);
}

// Every parsed asset tree with its path under the asset folder.
void ForEachAssetTree(const std::function<void(const std::string& file, const nlohmann::json& tree)>& visit) {
    for (const auto& entry : fs::recursive_directory_iterator(MG_ASSET_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        if (!tree.is_discarded()) visit(fs::relative(entry.path(), MG_ASSET_DIR).generic_string(), tree);
    }
}

// A countdown starts with the inline sprite "<sprite=0>"; a text without a sprite list of its
// own draws the default, the coin, and the time reads as a price. Every countdown text names the
// clock (tools/content/panel_passes.py gives it; a panel generator run after it drops it).
TEST(AssetFilesTest, EveryCountdownTextDrawsTheClock) {
    std::vector<std::string> missing;
    size_t countdowns = 0;
    ForEachAssetTree([&](const std::string& file, const nlohmann::json& tree) {
        std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node, const std::string& path) {
            if (!node.is_object()) return;
            const std::string name = node.value("name", "");
            const std::string here = path + "/" + name;
            bool text = false;
            std::string first;
            for (const auto& part : node.value("components", nlohmann::json::array())) {
                if (!part.is_object()) continue;
                text = text || part.value("type", "") == "Text";
                if (part.value("type", "") == "TextSprites" && part.contains("sprites") && part["sprites"].is_array() &&
                    !part["sprites"].empty() && part["sprites"][0].is_string())
                    first = part["sprites"][0].get<std::string>();
            }
            if (text && name.size() >= 8 && name.ends_with("TimeText")) {
                ++countdowns;
                if (first != "icon/piece_clock") missing.push_back(file + here + (first.empty() ? "" : " (" + first + ")"));
            }
            for (const auto& child : node.value("children", nlohmann::json::array())) walk(child, here);
        };
        if (tree.is_array())
            for (const auto& root : tree) walk(root, "");
        else walk(tree, "");
    });
    ASSERT_GT(countdowns, 150u) << "the panels' countdown texts were not found";
    EXPECT_TRUE(missing.empty()) << "countdown texts that would draw the coin " << Listed(missing);
}

// A dialog's backdrop ("black", its first child) dims the screen and takes the taps that miss
// the dialog; without a rect a node has no size, so the HUD under the dialog takes them.
TEST(AssetFilesTest, EveryDialogBackdropHasTheScreen) {
    std::vector<std::string> bare;
    size_t dialogs = 0;
    ForEachAssetTree([&](const std::string& file, const nlohmann::json& root) {
        if (!root.is_object() || !root.contains("children") || !root["children"].is_array() || root["children"].empty()) return;
        const nlohmann::json& black = root["children"][0];
        if (!black.is_object() || black.value("name", "") != "black") return;
        ++dialogs;
        const auto sized = [](const nlohmann::json& rect) {
            return rect.contains("size") && rect["size"].is_array() && rect["size"].size() == 2 && rect["size"][0].is_number() &&
                   rect["size"][1].is_number() && rect["size"][0].get<double>() > 0 && rect["size"][1].get<double>() > 0;
        };
        const auto stretched = [](const nlohmann::json& rect) {
            const auto pair = [&](const char* key) { return rect.contains(key) && rect[key].is_array() && rect[key].size() == 2; };
            return pair("anchorMin") && pair("anchorMax") && rect["anchorMin"] != rect["anchorMax"];
        };
        const nlohmann::json rect = black.value("rect", nlohmann::json::object());
        // A stretched backdrop takes its panel's size: a panel root without a rect has none.
        const nlohmann::json panel = root.value("rect", nlohmann::json::object());
        if (!sized(rect) && !(stretched(rect) && (sized(panel) || stretched(panel)))) bare.push_back(file);
    });
    ASSERT_GT(dialogs, 200u) << "the dialogs' backdrops were not found";
    EXPECT_TRUE(bare.empty()) << "dialogs whose backdrop has no size " << Listed(bare);
}

// The things hidden in one seek scene are told apart by shape: a player looks for an outline.
TEST(AssetFilesTest, TheThingsInASeekSceneDifferInOutline) {
    std::vector<std::string> alike;
    size_t scenes = 0, things = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(MG_ASSET_DIR) / "seek")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded()) continue;  // a scene that does not parse is the content test's fault
        std::set<std::string> sprites;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            for (const auto& part : node.value("components", nlohmann::json::array()))
                if (!part.value("sprite", "").empty()) sprites.insert(part.value("sprite", ""));
            for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
        };
        walk(scene);
        ++scenes;
        things += sprites.size();
        std::map<std::string, std::string> seen;  // outline -> the first thing with it
        for (const std::string& sprite : sprites) {
            const fs::path file = fs::path(MG_ASSET_DIR) / (sprite + ".svg");
            if (!fs::exists(file)) continue;
            const auto [first, fresh] = seen.emplace(Outline(file), sprite);
            if (!fresh) alike.push_back(entry.path().filename().string() + ": " + sprite + " looks like " + first->second);
        }
    }
    ASSERT_GT(scenes, 0u) << "no seek scenes found";
    ASSERT_GT(things, scenes) << "the seek scenes' things were not found";
    EXPECT_TRUE(alike.empty()) << "seek things whose pictures differ only in colour " << Listed(alike);
}

// A name the art generator has no drawing for becomes its fallback token: a disc filling the grid,
// one symbol on it and the light's highlight (icon_circle with a symbol in tools/art/ui.py). The
// player then sees the same coin where a ribbon, a lamp or a fish should be.
bool IsFallbackToken(const std::string& svg) {
    static const std::regex token(
        "<g transform=\"translate\\([^)]*\\)\">\n<circle [^>]*cx=\"64\" cy=\"64\" r=\"50\"/>\n(<(path|circle) [^>]*/>\n){1,2}"
        "<ellipse cx=\"44\" cy=\"40\" rx=\"16\" ry=\"6\"[^>]*/>\n</g>\n</svg>\\s*$");
    return std::regex_search(svg, token);
}

TEST(AssetFilesTest, NoPictureTheGameShowsIsTheFallbackToken) {
    // The detector knows the token and not the pictures drawn on a disc of their own.
    const std::string head = "<svg>\n<g transform=\"translate(0 0)\">\n<circle fill=\"url(#g0)\" cx=\"64\" cy=\"64\" r=\"50\"/>\n";
    const std::string light = "<ellipse cx=\"44\" cy=\"40\" rx=\"16\" ry=\"6\" opacity=\"0.4\"/>\n</g>\n</svg>\n";
    const std::string symbol = "<path fill=\"#FFFFFF\" d=\"M64 90Z\"/>\n";
    const std::string ring = "<circle fill=\"none\" cx=\"64\" cy=\"64\" r=\"18\"/>\n<circle cx=\"64\" cy=\"64\" r=\"18\"/>\n";
    const struct {
        const char* what;
        std::string svg;
        bool token;
    } cases[] = {
        {"a disc with a symbol", head + symbol + light, true},
        {"a disc with a ring", head + ring + light, true},
        {"a plain disc a number is drawn over", head + light, false},
        {"a disc with a drawing of its own", head + symbol + symbol + symbol + light, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsFallbackToken(c.svg), c.token) << c.what;

    std::vector<std::string> tokens;
    size_t pictures = 0;
    for (const auto& [sprite, where] : References().sprites()) {
        const fs::path file = fs::path(MG_ASSET_DIR) / (sprite + ".svg");
        if (!fs::exists(file) || fs::exists(fs::path(MG_ASSET_DIR) / (sprite + ".png"))) continue;  // a PNG beside it wins
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ++pictures;
        if (IsFallbackToken(text.str())) tokens.push_back(sprite + " (" + where + ")");
    }
    ASSERT_GT(pictures, 1000u) << "the game's pictures were not found";
    EXPECT_TRUE(tokens.empty()) << "pictures still drawn as the generator's fallback token " << Listed(tokens);
}

}  // namespace
