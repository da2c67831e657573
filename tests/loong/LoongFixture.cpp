/*
 * Builds the canvas on which the Loong board tests run and gives them short ways to open a board,
 * tap pieces and read back what happened. SetUp installs the audio recorder, the sound manager and
 * the shipped bundle. A test then either opens the shipped level 1 or passes its own level, which
 * UseBundle lays over the shipped files before the panel loads it. The bundle and the panel's
 * hooks are shared by the whole process, so TearDown resets both.
 */
#include "LoongFixture.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "core/AssetBundleMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "engine/AudioBackend.h"
#include "engine/AssetBundle.h"
#include "engine/Json.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceNormal.h"

namespace loong_test {

namespace fs = std::filesystem;

void LoongFixture::SetUp() {
    PanelCanvasTest::SetUp();
    // The recorder goes in before the SoundManager exists, so that what the manager plays ends up
    // among the voices Played counts.
    engine::AudioBackend::Set(audio_);
    engine::Node::Create("SoundManager")->AddComponent<game::SoundManager>();
    UseBundle();
    RunFrames(1);
}

// The bundle points at this test's files; later tests must not find it.
void LoongFixture::TearDown() {
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Loong, nullptr);
    game::LoongPanel::hooks() = {};
    PanelCanvasTest::TearDown();
}

game::LoongData& LoongFixture::Data() { return game::LoongEvent::Data(); }

// Builds a new bundle on each call from the shipped files plus the overrides, so overrides from an
// earlier call do not carry over. Call it before the panel opens.
void LoongFixture::UseBundle(const std::vector<std::pair<std::string, std::string>>& overrides) {
    const fs::path folder = engine::Resources::Root() / "bundles/loong";
    std::map<std::string, engine::AssetBundle::Entry> entries;
    // Keys are paths relative to the bundle folder, with forward slashes on every platform and the
    // extension kept. An override must use that same form, such as "1.json", to replace a shipped
    // file instead of adding a second entry.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) entries[fs::relative(entry.path(), folder).generic_string()] = {entry.path(), 0, std::nullopt};
    for (const auto& [name, body] : overrides) {
        const fs::path file = dataDir() / ("bundle_" + name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the bundle is built from it.
        std::ofstream(file) << body;
        entries[name] = {file, 0, std::nullopt};
    }
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Loong,
                                                       std::make_shared<engine::AssetBundle>("loong", entries));
}

// Both grids get the same offset, {0, -80, 0}, so upright and oblique pieces shift together as on
// the shipped levels.
game::PointData LoongFixture::Board(std::vector<game::LoongPieceData> upright, std::vector<game::LoongPieceData> oblique) {
    game::PointData level;
    level.UprightPosition = level.ObliquePosition = {0, kDrop, 0};
    level.UprightList = std::move(upright);
    level.ObliqueList = std::move(oblique);
    return level;
}

game::LoongPanel* LoongFixture::OpenBoard(const game::PointData& level) {
    UseBundle({{"1.json", engine::Json::Write(level)}});
    return OpenShipped();
}

game::LoongPanel* LoongFixture::OpenShipped() {
    Data().Level = 1;
    mgr_->ShowLoongPanel(1);
    // Lets the opening play out, so the returned board is ready for taps.
    RunFor(0.7);
    return Board();
}

game::LoongPanel* LoongFixture::Board() const {
    game::LoongPanel* board = game::LoongEvent::Board(*mgr_);
    // A panel that exists but is hidden counts as closed and gives null.
    return board && board->node()->activeInHierarchy() ? board : nullptr;
}

game::PieceNormal* LoongFixture::Piece(const std::string& name) const {
    game::LoongPanel* board = Board();
    engine::Node* found = board && board->PrefabParent ? board->PrefabParent->Find(name) : nullptr;
    return found ? found->GetComponent<game::PieceNormal>() : nullptr;
}

// ASSERT leaves this helper but not the test that called it: a missing piece is recorded as a
// failure and the test's next lines still run.
void LoongFixture::TapPiece(const std::string& name) {
    game::PieceNormal* piece = Piece(name);
    ASSERT_NE(piece, nullptr) << name;
    ASSERT_NE(piece->Icon, nullptr);
    Tap(piece->Icon->Path());
}

std::vector<std::string> LoongFixture::Toasts() const {
    std::vector<std::string> out;
    for (const auto& child : mgr_->node()->children()) {
        // Hidden toasts are skipped, so a toast that was switched off no longer appears in the
        // result.
        if (child->name() != "TopText" || !child->activeSelf()) continue;
        const engine::Node* label = child->Find("text");
        if (const auto* text = label ? label->GetComponent<engine::Text>() : nullptr) out.push_back(text->text());
    }
    return out;
}

int LoongFixture::Played(const std::string& clip) const {
    int count = 0;
    // The comparison adds 1 or 0, so a clip started three times counts three.
    for (const auto& voice : audio_->voices()) count += voice.clip == clip;
    return count;
}

}  // namespace loong_test
