/*
 * Opens the panel under the shipped canvas with a list of wanted items, then checks where its item
 * images stand and what its two buttons do. SetUp loads the data tables and the canvas that every
 * Open relies on. The callback passed to Show counts into handedIn_, which is how a test tells
 * that an order was handed in. ShownX reads the layout back from the images that are active.
 */
#include <gtest/gtest.h>

#include "game/Game.h"
#include "board/UseKnapsackPanel.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/TableTextSource.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiComponents.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace {

// The shipped panel under the shipped game canvas and its panel manager.
class UseKnapsackPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        engine::RegisterUiComponents();
        game::InstallSubsystems();
        engine::Resources::SetRoot(MG_ASSET_DIR);
        ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
        engine::Node* root = engine::Node::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with mgr_ still
        // null.
        ASSERT_NE(canvas, nullptr);
        mgr_ = canvas->AddComponent<game::CanvasMgr>();
        mgr_->SetGameDataMgr(&tables_);
    }
    void TearDown() override {
        testing_support::ResetEngine();
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }
    // The cast gives null when no panel of this type is registered under the name, so callers
    // assert on the result before using it.
    game::UseKnapsackPanel* Open(const std::vector<std::pair<int, int>>& items) {
        game::UseKnapsackPanel::Show(mgr_, [this] { ++handedIn_; }, items);
        return dynamic_cast<game::UseKnapsackPanel*>(mgr_->GetPanel(game::UseKnapsackPanel::kName));
    }
    // Inactive images are skipped, so the length of the result is also the number of places in
    // use. The height check does not stop the walk.
    std::vector<float> ShownX(const game::UseKnapsackPanel& panel) const {
        std::vector<float> xs;
        for (const engine::Image* image : panel.Item)
            if (image->node()->activeSelf()) {
                EXPECT_EQ(image->node()->localPosition().y, -30);
                xs.push_back(image->node()->localPosition().x);
            }
        return xs;
    }

    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;
    int handedIn_ = 0;
};

TEST_F(UseKnapsackPanelTest, TheMissingItemsStandCentredAndTheGreenButtonHandsTheOrderInOnce) {
    struct Case {
        std::vector<std::pair<int, int>> items;
        std::vector<float> xs;
    };
    // Two items stand 200 apart around 0, three stand 170 apart. A fourth item gets no place: the
    // row keeps the positions for three and the log says so.
    const Case cases[] = {{{{1011, 1}}, {0}},
                          {{{1011, 1}, {1021, 1}}, {-100, 100}},
                          {{{1011, 1}, {1021, 1}, {1031, 1}}, {-170, 0, 170}},
                          {{{1011, 1}, {1021, 1}, {1031, 1}, {1121, 1}}, {-170, 0, 170}}};
    for (const Case& c : cases) {
        // Each case has its own capture, so the message is looked for per case.
        testing_support::LogCapture log;
        game::UseKnapsackPanel* panel = Open(c.items);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(ShownX(*panel), c.xs);
        EXPECT_EQ(log.Saw("only 3 places"), c.items.size() > 3);
        EXPECT_EQ(panel->Item[0]->sprite(), tables_.MergeItemInfoExcelData.GetExcelItem(1011)->Icon);
    }
    game::UseKnapsackPanel* panel = Open({{1011, 1}});
    EXPECT_EQ(panel->TitleText->text(), mgr_->LanguageText(game::UseKnapsackPanel::kTitleRow));
    panel->OnClickedGreenBtn();
    // The second press comes before any time has run, while the panel may still be closing; the
    // count must stay at 1.
    panel->OnClickedGreenBtn();
    RunFor(1);
    EXPECT_EQ(handedIn_, 1);
    EXPECT_FALSE(panel->node()->activeSelf());
}

TEST_F(UseKnapsackPanelTest, TheRedButtonLeavesTheOrderOnTheStrip) {
    game::UseKnapsackPanel* panel = Open({{1011, 1}});
    ASSERT_NE(panel, nullptr);
    panel->OnClickedRedBtn();
    RunFor(1);
    EXPECT_EQ(handedIn_, 0);
    EXPECT_FALSE(panel->node()->activeSelf());
}

}  // namespace
