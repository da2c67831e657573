/*
 * Sets up a canvas with the Loong event connected and gives the panel tests short ways to open a
 * level and look into it. UseBundle turns the event's folder into an asset bundle and can replace
 * level 1 with a small board made by the test. Open then shows that level, and the remaining
 * helpers read the board, the props, the dragon and the messages on screen. Props, Dragon and
 * Segments need the panel to have been created first, so call Open before them.
 */
#include "PanelsFixture.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "core/AssetBundleMgr.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Json.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/battle/LoongBattle.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"
#include "events/loong/props/LoongProps.h"
#include "events/loong/LoongModule.h"
#include "ui/GuideConfigs.h"

namespace loong_panels_test {

namespace fs = std::filesystem;

void PanelsFixture::SetUp() {
    PanelCanvasTest::SetUp();
    mgr_->GuideData = game::GuideConfigs::Load();
    // The bundle is put in place before the event is connected, so that its assets are already
    // there when the event's code asks for them.
    UseBundle();
    game::LoongModule::Connect(*mgr_);
    // The top bar sits under the Loong canvas, as in the game.
    hud_->node()->SetSiblingIndex(mgr_->BottomPanelParent->GetSiblingIndex() + 1);
    // With the four flags off no tutorial step is pending, so tests can tap freely.
    Player().OperateData->loong1 = Player().OperateData->loong2 = false;
    Player().OperateData->loong3 = Player().OperateData->loong4 = false;
    RunFrames(1);
}

game::LoongData& PanelsFixture::Data() { return game::LoongEvent::Data(); }

void PanelsFixture::UseBundle(const std::vector<game::LoongPieceData>& upright) {
    const fs::path folder = engine::Resources::Root() / "bundles/loong";
    std::map<std::string, engine::AssetBundle::Entry> entries;
    // Keys are paths relative to the folder, written with forward slashes on every platform, so a
    // lookup such as 1.json matches anywhere.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) entries[fs::relative(entry.path(), folder).generic_string()] = {entry.path(), 0, std::nullopt};
    if (!upright.empty()) {
        game::PointData level;
        level.UprightList = upright;
        const fs::path file = dataDir() / "level_1.json";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the bundle can read it.
        std::ofstream(file) << engine::Json::Write(level);
        // This overwrites the shipped level's entry, so it has to come after the folder scan.
        entries["1.json"] = {file, 0, std::nullopt};
    }
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Loong,
                                                       std::make_shared<engine::AssetBundle>("loong", entries));
}

game::LoongPanel* PanelsFixture::Open(const std::vector<game::LoongPieceData>& upright) {
    if (!upright.empty()) UseBundle(upright);
    // Level 1 is fixed because it is the one UseBundle can replace; an empty list leaves the
    // bundle as it is.
    Data().Level = 1;
    mgr_->ShowLoongPanel(1);
    // Lets the opening run its course, as Board() gives null for as long as the panel is not
    // active.
    RunFor(0.7);
    return Board();
}

// A closed panel still exists, so being active in the hierarchy is what counts as open here. Props
// and Dragon skip that test and also work on a hidden panel.
game::LoongPanel* PanelsFixture::Board() const {
    game::LoongPanel* board = game::LoongEvent::Board(*mgr_);
    return board && board->node()->activeInHierarchy() ? board : nullptr;
}

game::LoongProps& PanelsFixture::Props() const { return game::LoongProps::Of(*game::LoongEvent::Board(*mgr_)); }

game::Monster* PanelsFixture::Dragon() const { return game::LoongBattle::Of(*game::LoongEvent::Board(*mgr_)).GetMonster(); }

// Plays the part of the Android side, which reports back by a message. The check fails if the
// message finds no receiver, so a misspelt method does not pass unnoticed.
void PanelsFixture::Answer(const std::string& method) {
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, "true")) << method;
}

std::vector<std::string> PanelsFixture::Toasts() const {
    std::vector<std::string> out;
    for (const auto& child : mgr_->node()->children()) {
        // Messages that have faded out may remain as inactive children, so only active ones count.
        if (child->name() != "TopText" || !child->activeSelf()) continue;
        const engine::Node* label = child->Find("text");
        if (const auto* text = label ? label->GetComponent<engine::Text>() : nullptr) out.push_back(text->text());
    }
    return out;
}

std::string PanelsFixture::Row(int row) const { return mgr_->LanguageText(row); }

// Gives 0 when there is no dragon, and passes over empty places in its list.
int PanelsFixture::Segments(int color) const {
    int n = 0;
    if (const game::Monster* dragon = Dragon())
        for (const game::MonsterBoby* boby : dragon->BobyList)
            if (boby && boby->Color == color) ++n;
    return n;
}

}  // namespace loong_panels_test
