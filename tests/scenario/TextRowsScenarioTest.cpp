#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace {

// Each control shows a text that means what it does: where one row served uses whose meanings
// differ, the second use reads a row of its own, and the labels that stood blank read theirs.
class TextRowsScenarioTest : public testing_support::GameTest {
protected:
    static std::string TextAt(const std::string& panel, const std::string& path) {
        const game::BasePanel* shown = game::GameMgr::getInstance()->canvasMgr->GetPanel(panel);
        const engine::Node* node = shown ? shown->node()->Find(path) : nullptr;
        const auto* text = node ? node->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text() : "<no text at " + panel + "/" + path + ">";
    }
};

TEST_F(TextRowsScenarioTest, EveryPanelShowsTheTextItsControlMeans) {
    ASSERT_TRUE(StartInTown(testing_support::PlayerAtLevelSeven()));
    using Open = std::function<void(game::CanvasMgr&)>;
    struct Case {
        Open open;  // the panel's opener, or
        const char* step;  // the runner's step that opens it
        const char* panel;
        const char* path;
        const char* text;
    };
    const Open triplePack = [](game::CanvasMgr& m) { m.ShowTriplePackPanel(0); };
    const Open tripleLife = [](game::CanvasMgr& m) { m.ShowTripleLifePanel(false); };
    const Open tripleGiveUp = [](game::CanvasMgr& m) { m.ShowTripleLifePanel(true); };
    const Open tripleContinue = [](game::CanvasMgr& m) { m.ShowTripleFinishPanel(false); };
    const Open tripleFinal = [](game::CanvasMgr& m) { m.ShowTripleFinishPanel(true); };
    const Open screwContinue = [](game::CanvasMgr& m) { m.ShowScrewFinishPanel(false); };
    const Open screwFinal = [](game::CanvasMgr& m) { m.ShowScrewFinishPanel(true); };
    const Open monopolyPass = [](game::CanvasMgr& m) { m.ShowMonopolyPassPanel(nullptr); };
    const Case cases[] = {
        {triplePack, nullptr, "TriplePackPanel", "bg/TitleText", "Prop packs"},
        {[](game::CanvasMgr& m) { m.ShowScrewPackPanel(0); }, nullptr, "ScrewPackPanel", "bg/TitleText", "Prop packs"},
        {monopolyPass, nullptr, "MonopolyPassPanel", "bg/Desc1Text", "Free pass"},
        {monopolyPass, nullptr, "MonopolyPassPanel", "bg/VipBtn/VipText", "Unlock VIP"},
        {[](game::CanvasMgr& m) { m.ShowCakePassPanel(); }, nullptr, "CakePassPanel", "bg/Desc1Text", "Free pass"},
        {tripleGiveUp, nullptr, "TripleLifePanel", "bg/GiveupBtn/GiveupText", "Give up"},
        {tripleLife, nullptr, "TripleLifePanel", "bg/Desc2Text", "A life comes back every 30 minutes."},
        {[](game::CanvasMgr& m) { m.ShowCatchGooseLifePanel(false); }, nullptr, "CatchGooseLifePanel", "bg/Desc2Text",
         "A life comes back every 2 hours."},
        {tripleContinue, nullptr, "TripleFinishPanel", "bg/DescText", "The bar is full! Continue this level?"},
        {screwContinue, nullptr, "ScrewFinishPanel", "bg/DescText", "Every hole is full! Continue this level?"},
        {[](game::CanvasMgr& m) { m.ShowCatchGooseFinishPanel(false); }, nullptr, "CatchGooseFinishPanel", "bg/DescText",
         "Time is up! Continue this level?"},
        {tripleFinal, nullptr, "TripleFinishPanel", "bg/GreenBtn/GreenText", "Back to map"},
        {screwFinal, nullptr, "ScrewFinishPanel", "bg/GreenBtn/GreenText", "Try again"},
        {[](game::CanvasMgr& m) { m.ShowFishingPanel(); }, nullptr, "FishingPanel", "bg/Desc1Text",
         "Merge hooks and fish boxes to catch all eight fish"},
        {[](game::CanvasMgr& m) {
             // Both passes bought and a piece left in the chest: the panel collects.
             game::TreasuremapData& map = game::RecordOf(game::PlayerDataManager::playerData().TreasuremapData);
             map.IsVip = map.IsSuperVip = true;
             map.Chest = {157};
             m.ShowTreasuremapRewardPanel();
         },
         nullptr, "TreasuremapRewardPanel", "bg/DescText",
         "Collect every treasure on the map for the grand prize."},
        {[](game::CanvasMgr& m) {
             // The pass bought and a row reached: the panel collects.
             game::MonopolyData& monopoly = game::RecordOf(game::PlayerDataManager::playerData().MonopolyData);
             monopoly.IsVip = true;
             monopoly.Snow = 100000;
             monopoly.PassReward.clear();
             m.ShowMonopolyRewardPanel();
         },
         nullptr, "MonopolyRewardPanel", "bg/DescText", "Collect the rewards of the rows you have reached."},
        {nullptr, "MailPanel", "MailPanel", "bg/EmptyObj/EmptyText", "No messages yet."},
        {nullptr, "StorePanel true", "StorePanel", "bg/Content/DiamondStore/TitleText", "Special offers"},
        {nullptr, "StorePanel true", "StorePanel", "bg/Content/GiftStore/TitleText", "Gift chests"},
        {nullptr, "SettingPanel", "SettingPanel", "bg/MusicText", "Music"},
        {nullptr, "SettingPanel", "SettingPanel", "bg/SoundText", "Sound"},
        {nullptr, "SettingPanel", "SettingPanel", "bg/VibrateText", "Vibration"},
        {nullptr, "SettingPanel", "SettingPanel", "bg/PlotText", "Story scenes"},
        {nullptr, "SettingPanel", "SettingPanel", "bg/GuideText", "Tutorial"},
        {nullptr, "SettingPanel", "SettingPanel", "bg/MoreGameBtn/text", "More Games"},
        {nullptr, "ReplacementPanel 1", "ReplacementPanel", "bg/Btn/BtnText", "Use"},
        {nullptr, "QuestionPanel", "QuestionPanel", "bg/JumpBtn/text", "Feedback"},
        {nullptr, "FeierPassPanel", "FeierPassPanel", "bg/bottom/VipBtn/BuyBtnText", "Unlock VIP"},
    };
    game::CanvasMgr& mgr = *game::GameMgr::getInstance()->canvasMgr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + "/" + c.path);
        if (c.open) c.open(mgr);
        Run(c.step ? std::string("open ") + c.step + "\nwait 0.5" : std::string("wait 0.5"));
        EXPECT_EQ(TextAt(c.panel, c.path), c.text);
    }
}

}  // namespace
