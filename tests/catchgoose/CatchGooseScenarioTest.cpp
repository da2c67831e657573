#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/data/PlayerData.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"
#include "engine/Scenes.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "events/puzzles/catchgoose/CatchGooseProp.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace {

using game::CatchGooseEvent;
using game::CatchGoosePanel;

constexpr const char* kStart = "GameCanvas/panelParent/CatchGooseStartPanel";

// A player at level 7 past the tutorials.
game::PlayerData Player() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 7;
    player.Energy = 50;
    player.MissionData->MissionId = 6004;
    player.MissionData->CompleteList = {6001, 6002, 6003};
    return player;
}

class CatchGooseScenarioTest : public testing_support::GameTest {
protected:
    static game::CanvasMgr& Mgr() { return *game::CanvasMgr::getInstance(); }

    // Closes the start's other pop-ups until the CatchGoose start panel shows; counts its openings.
    bool UntilStartPanel(int& openings) {
        bool was = false;
        return MeetPopUpsUntil([&] {
            const bool now = Mgr().IsPanelActive(CatchGooseEvent::kStartPanel);
            if (now && !was) ++openings;
            was = now;
            return now;
        }, 60, CatchGooseEvent::kStartPanel);
    }

    // The pile items that a tap at their own centre reaches first, by type.
    static std::map<int, std::vector<engine::Node*>> Reachable(const CatchGoosePanel& round) {
        std::map<int, std::vector<engine::Node*>> byType;
        const engine::Camera* view = engine::Camera::top();
        if (!view || !round.Pile()) return byType;
        for (int i = 0; i < round.Pile()->childCount(); ++i) {
            engine::Node* item = round.Pile()->GetChild(i);
            const engine::Vec3 s = view->WorldToScreenPoint(item->position());
            if (s.y < 500 || s.y > 1500) continue;  // under the bar or the top rows
            const auto hits = engine::Physics3D::PickAll(*view, {s.x, s.y});
            if (!hits.empty() && hits.front().node == item)
                byType[item->GetComponent<game::CatchGooseProp>()->Type].push_back(item);
        }
        return byType;
    }
};

// The shipped schedule runs 1033 from level 5: its start panel is queued once; start spends a
// life, tapping pile items through the view clears the first stage's 15, which pays 5 energy,
// and leaving saves the day's best stage.
TEST_F(CatchGooseScenarioTest, StartTapThePileUntilAStagePaysAndLeave) {
    KeepActivities({Id(game::Activity::CatchGoose)});
    const game::PlayerData start = Player();
    PutSave(start.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    int openings = 0;
    ASSERT_TRUE(UntilStartPanel(openings));
    // The close button takes a tap once the panel has finished opening, as a player meets it.
    Run(std::string("wait 1\ntap ") + kStart + "/bg/CloseBtn\nwait 3");
    EXPECT_FALSE(Mgr().IsPanelActive(CatchGooseEvent::kStartPanel)) << "queued once";
    Mgr().ShowCatchGooseStartPanel();
    RunFor(1);

    Run(std::string("tap ") + kStart + "/bg/StartBtn\nwait 3");
    CatchGoosePanel* round = CatchGooseEvent::ShowingRound(Mgr());
    ASSERT_NE(round, nullptr);
    for (int taps = 0; taps < 120 && !Mgr().IsPanelActive("GetPiecePanel"); ++taps) {
        const auto reachable = Reachable(*round);
        std::map<int, int> inBar;
        for (const auto& e : round->bar.Operate) inBar[e.type]++;
        engine::Node* best = nullptr;
        int bestScore = 0;
        for (const auto& [type, items] : reachable) {
            const int score = static_cast<int>(items.size()) + inBar[type] * 2;
            if (score > bestScore) bestScore = score, best = items.front();
        }
        ASSERT_NE(best, nullptr) << "nothing on the pile can be reached";
        std::string path = best->Path();
        Run("tap " + path + "\nwait 0.4");
        ASSERT_FALSE(Mgr().IsPanelActive(CatchGooseEvent::kFinishPanel)) << "the bar filled up";
    }
    ASSERT_TRUE(Mgr().IsPanelActive("GetPiecePanel")) << round->CompleteCount << " cleared, " << round->bar.size()
                                                       << " in the bar, " << round->DataIndex << " supplied";
    EXPECT_GE(round->CompleteCount, 15);
    Mgr().GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    Run("wait 1\ntap GameCanvas/panelParent/CatchGoosePanel/bg/top/QuitBtn\nwait 1\n"
        "tap GameCanvas/panelParent/CatchGooseLifePanel/bg/GiveupBtn\nwait 2");
    EXPECT_EQ(CatchGooseEvent::ShowingRound(Mgr()), nullptr);
    EXPECT_FLOAT_EQ(engine::Physics3D::Get().gravity().y, -9.81f);

    const game::PlayerData saved = Saved();
    EXPECT_GE(saved.CatchGooseData->Level, 1);
    EXPECT_EQ(saved.CatchGooseData->Life, 2);
    EXPECT_EQ(saved.CatchGooseData->Code, "1033_2");
    EXPECT_FALSE(saved.CatchGooseData->IsStart);
    EXPECT_GE(saved.Energy, start.Energy + 5);
}

}  // namespace
