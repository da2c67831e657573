#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <set>
#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/ChallengeData.h"
#include "core/data/HalloweenData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "hud/Interface.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr int kDay = 86400;

class PopUpScenarioTest : public testing_support::GameTest {
protected:
    // The local server runs only `activity`, started `days` days and a minute ago.
    void RunOnly(int activity, const std::string& param, int days) {
        KeepActivities({activity});
        ServeActivity(activity, [&](nlohmann::json& entry) {
            entry["activity_param"] = param;
            entry["start_time"] = "now-" + std::to_string(days * kDay + 60);
            entry["end_time"] = "now+" + std::to_string(10 * kDay);
        });
    }
    static game::PlayerData Player(int level) {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        save.Level = level;
        save.RefreshTime = static_cast<int>(std::time(nullptr) / kDay * kDay);
        return save;
    }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static bool Shows(const std::string& panel) { return Mgr() && Mgr()->IsPanelActive(panel); }
};

// A pop-up queued while the main board is open shows once the player leaves the board, and
// the queue goes on behind it.
TEST_F(PopUpScenarioTest, APopUpQueuedOnTheBoardShowsWhenTheBoardCloses) {
    struct Case {
        const char* what;
        int activity;
        std::string param;
        int days;
        std::function<void(game::PlayerData&)> save;
        std::function<void()> onBoard;
        const char* leave;  // the runner's step that takes the player off the board
        const char* panel;
    };
    const Case cases[] = {
        {"the progress track's end, its last points from a merge", Id(game::Activity::Halloween), "5,1007_2,2", 3,
         [](game::PlayerData& save) {
             game::HalloweenData& data = game::RecordOf(save.HalloweenData);
             data.Code = "1007_2";
             data.IsStart = false;
             data.IsGuide = false;
             for (const int cell : {30, 31}) {
                 game::PieceData piece;
                 piece.ItemId = 1014;
                 piece.Index = cell;
                 save.PieceDataList.push_back(piece);
             }
         },
         [this] {
             const auto& rows = game::HalloweenSideConfigs::Of(game::HalloweenRow::Halloween()).Progress.List;
             int total = 0;
             for (const auto& row : rows) total += row.Count;
             game::RecordOf(game::Player().HalloweenData).ProgressCount = total - 2;
             Run("drag cell 30 cell 31\nwait 2");  // 1015 is two levels past the free ones
         },
         "close CheckerboardPanel", "HalloweenProgressEndPanel"},
        {"the goal track's complete pop-up", Id(game::Activity::Challenge), "8,1034_1", 0,
         [](game::PlayerData& save) {
             game::ChallengeData& data = game::RecordOf(save.ChallengeData);
             data.Code = "1034_1";
             data.IsStart = false;
         },
         [this] {
             game::RecordOf(game::Player().ChallengeData).Count = 3990;  // the shipped level's last target is 4000
             game::Interface::getInstance()->ChangeGold(50, true, false, false, true);
             RunFor(1);
             EXPECT_TRUE(game::Player().ChallengeData->IsPop) << "it has not shown yet";
         },
         "tap GameCanvas/BottomPanelParent/CheckerboardPanel/bg/home", "ChallengePanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOnly(c.activity, c.param, c.days);
        game::PlayerData save = Player(8);
        c.save(save);
        ASSERT_TRUE(StartInTown(save));
        Run("open CheckerboardPanel\nwait 1.5");
        c.onBoard();
        EXPECT_FALSE(Shows(c.panel)) << "nothing opens over the board";
        EXPECT_TRUE(Mgr()->bulletBoxes().Contains(c.panel));
        Run(std::string(c.leave) + "\nwait 3");
        EXPECT_FALSE(Shows(game::CanvasMgr::kCheckerboardPanel));
        EXPECT_TRUE(Shows(c.panel)) << "the board's leave runs the queue";
        Run("close " + std::string(c.panel) + "\nwait 1");
        EXPECT_TRUE(Mgr()->bulletBoxes().Empty());
        if (c.activity == Id(game::Activity::Challenge)) {
            EXPECT_FALSE(game::Player().ChallengeData->IsPop) << "it has shown";
        }
        TearDown();
        SetUp();
    }
}

}  // namespace
