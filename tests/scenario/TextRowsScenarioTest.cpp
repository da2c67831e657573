#include <gtest/gtest.h>

#include <string>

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
    struct Case {
        const char* open;
        const char* panel;
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"TriplePackPanel 0", "TriplePackPanel", "bg/TitleText", "Prop packs"},
        {"ScrewPackPanel 0", "ScrewPackPanel", "bg/TitleText", "Prop packs"},
        {"MonopolyPassPanel", "MonopolyPassPanel", "bg/Desc1Text", "Free pass"},
        {"MonopolyPassPanel", "MonopolyPassPanel", "bg/VipBtn/VipText", "Unlock VIP"},
        {"CakePassPanel", "CakePassPanel", "bg/Desc1Text", "Free pass"},
        {"TripleLifePanel true", "TripleLifePanel", "bg/GiveupBtn/GiveupText", "Give up"},
        {"TripleLifePanel false", "TripleLifePanel", "bg/Desc2Text", "A life comes back every 30 minutes."},
        {"CatchGooseLifePanel false", "CatchGooseLifePanel", "bg/Desc2Text", "A life comes back every 2 hours."},
        {"TripleFinishPanel false", "TripleFinishPanel", "bg/DescText", "The bar is full! Continue this level?"},
        {"ScrewFinishPanel false", "ScrewFinishPanel", "bg/DescText", "Every hole is full! Continue this level?"},
        {"CatchGooseFinishPanel false", "CatchGooseFinishPanel", "bg/DescText", "Time is up! Continue this level?"},
        {"TripleFinishPanel true", "TripleFinishPanel", "bg/GreenBtn/GreenText", "Back to map"},
        {"ScrewFinishPanel true", "ScrewFinishPanel", "bg/GreenBtn/GreenText", "Try again"},
        {"FishingPanel", "FishingPanel", "bg/Desc1Text", "Merge hooks and fish boxes to catch all eight fish"},
        {"TreasuremapRewardPanel", "TreasuremapRewardPanel", "bg/DescText",
         "Collect every treasure on the map for the grand prize."},
        {"MailPanel", "MailPanel", "bg/EmptyObj/EmptyText", "No messages yet."},
        {"StorePanel true", "StorePanel", "bg/Content/DiamondStore/TitleText", "Special offers"},
        {"StorePanel true", "StorePanel", "bg/Content/GiftStore/TitleText", "Gift chests"},
        {"SettingPanel true", "SettingPanel", "bg/MusicText", "Music"},
        {"SettingPanel true", "SettingPanel", "bg/SoundText", "Sound"},
        {"SettingPanel true", "SettingPanel", "bg/VibrateText", "Vibration"},
        {"SettingPanel true", "SettingPanel", "bg/PlotText", "Story scenes"},
        {"SettingPanel true", "SettingPanel", "bg/GuideText", "Tutorial"},
        {"SettingPanel true", "SettingPanel", "bg/MoreGameBtn/text", "More Games"},
        {"ReplacementPanel 1", "ReplacementPanel", "bg/Btn/BtnText", "Use"},
        {"QuestionPanel", "QuestionPanel", "bg/JumpBtn/text", "Feedback"},
        {"FeierPassPanel", "FeierPassPanel", "bg/bottom/VipBtn/BuyBtnText", "Unlock VIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        Run(std::string("open ") + c.open + "\nwait 0.5");
        EXPECT_EQ(TextAt(c.panel, c.path), c.text) << c.path;
    }
}

}  // namespace
