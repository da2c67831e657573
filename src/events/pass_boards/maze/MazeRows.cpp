/*
 * Registers the Maze board with its piece and adds the event's rows to the pass family, which
 * reaches the event through them. The callbacks read the player's record or the shipped
 * configuration at the moment they are called, so the rows hold no copy of the progress.
 * MazeLevelsLeft decides both whether the card may hint and which panel a tap on it opens.
 */
#include "events/pass_boards/maze/MazeRows.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "events/pass_boards/engine/PassRunnerBoard.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "events/pass_panels/PassFamily.h"
#include "events/pass_panels/PassRowParts.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using namespace pass_rows;
using A = Activity;

// Level counts finished levels from 0, so with ten levels the values 0 to 9 still have a board to
// play and 10 does not.
bool MazeLevelsLeft() { return RecordOf(Player().MazeData).Level < MazeRules::Levels(MazeConfigs::Shipped()); }

// Once the ladder is finished there is no board left to play, so the card leads straight to the
// pass panel.
void OpenMaze(CanvasMgr& mgr) {
    if (MazeLevelsLeft()) mgr.ShowMazePanel();
    else mgr.ShowMazePassPanel();
}

// The pass family knows the board as a BasePanel; any other kind of panel fails the cast and no
// icons fly. ItemAnimation takes the picture before the count, the reverse of the order here.
void MazeFly(BasePanel& board, engine::Vec3 start, int count, const std::string& picture) {
    if (auto* panel = dynamic_cast<MazePanel*>(&board)) panel->ItemAnimation(start, picture, count, 0);
}

}  // namespace

void MazeRows::Register() {
    RegisterPassBoard<MazePanel>("MazePanel", "MazePiece");
    PassFamily::Add({
        .event = {Id(A::Maze), "Maze", [](PlayerData& p) { return PassRecord::Of(RecordOf(p.MazeData)); },
                  []() -> const std::vector<TreasuremapItemConfigs>& { return MazeConfigs::Shipped().Pass; }, nullptr,
                  nullptr,
                  [](const EventSchedules& s) {
                      // Two prices stand alone and the other four go in as one group, so the order
                      // of the ids in this initialiser matters.
                      const GardenInfo& i = Or(s.MazeData);
                      return PassPrices{i.Price1Id, i.Price2Id, {i.Price3Id, i.Price4Id, i.Price5Id, i.Price6Id}, {}};
                  },
                  10000, OwnPieces({52}), MazeFly},
        .pass = PassPanelRow{Id(A::Maze), 870, kActivityPrefix<A::Maze, 2>, true, 360, false, true, false, "CollectBtn", 20},
        .pick = PickPanelRow{Id(A::Maze), 869, kActivityPrefix<A::Maze, 1>, true, {"DescText", "BtnDescText"}, kPrices,
                             {Piece(1717, 1), Diamond(80), Piece(1717, 2), Diamond(140), Energy(100), Piece(1717, 3),
                              Diamond(280), Energy(300), Piece(119, 1)},
                             {2, 3, 4}, false, false},
        .reward = PassRewardRow{"MazeRewardPanel", Id(A::Maze), true, kActivityPrefix<A::Maze, 3>,
                                kActivityPrefix<A::Maze, 3>, PieceRule::Currency, PieceRule::Currency},
        .card = PassCardRow{.activity = Id(A::Maze), .name = "MazeTaskItem", .kind = PassCardRow::Kind::Pass,
                            .count = [] { return ChestOf(Player().MazeData); },
                            .points = [] { return RecordOf(Player().MazeData).New; },
                            .rows = []() -> const std::vector<TreasuremapItemConfigs>& {
                                return MazeConfigs::Shipped().Pass;
                            },
                            .hintAllowed = MazeLevelsLeft, .restScale = 0.5f, .peakScale = 0.6f, .open = OpenMaze},
    });
}

}  // namespace game
