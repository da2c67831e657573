/*
 * Plays out over time what a tapped piece does: it bumps into a blocker, or flies to a slot where
 * a lid hands it on to the turret hook. The timed tests start a motion, step the clock with
 * RunFor, then read node positions, child counts under the effect parents and the number of sounds
 * played. Path and trail tests read computed values without moving the clock.
 */
#include <gtest/gtest.h>

#include "LoongFixture.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceLid.h"
#include "events/loong/PieceNormal.h"
#include "events/loong/TurretLineAnimation.h"

namespace loong_test {
namespace {

using game::LoongPanel;
using game::PieceNormal;
using game::TurretLineAnimation;

using LoongAnimationTest = LoongFixture;

// A blocker's lowest row decides the cell the head bumps into: 1 or 6 cells ahead of u185.
TEST_F(LoongAnimationTest, ABumpTakesItsDistanceAtAThousandUnitsASecondThenShakesTheBlocker) {
    // An index is row * 20 + column, and a piece of size n covers n + 1 cells. The head of u185 is
    // in row 9; a size 1 blocker placed at row 7 ends in row 8, and one at row 2 ends in row 3.
    // Six cells of 34 units make 204 units, hence 0.204 s. One cell alone would take 0.034 s, so
    // the near case lasts longer than its distance gives.
    struct Case {
        int blocker;
        float seconds;
    };
    for (const Case c : {Case{7 * 20 + 5, 0.1f}, Case{2 * 20 + 5, 0.204f}}) {
        SCOPED_TRACE(c.seconds);
        LoongPanel* board = OpenBoard(Board({P(185, 1, 1), P(c.blocker, 1, 1)}));
        ASSERT_NE(board, nullptr);
        PieceNormal* piece = Piece("u185");
        PieceNormal* blocker = Piece("u" + std::to_string(c.blocker));
        const float start = piece->Icon->localPosition().y;
        // Sounds add up over both cases, so the hit is measured from the count before the tap.
        const int hits = Played("Hit");
        piece->OnClickedEventBtn();
        EXPECT_TRUE(board->List.empty()) << "a blocked piece takes no slot";
        // The checks fall 0.03 s before the head arrives and 0.04 s after, while impact and shake
        // still run.
        RunFor(c.seconds - 0.03);
        EXPECT_GT(piece->Icon->localPosition().y, start);
        EXPECT_EQ(board->ImpactParent->childCount(), 0) << "not there yet";
        RunFor(0.07);
        EXPECT_EQ(board->ImpactParent->childCount(), 1) << "the head hit";
        EXPECT_EQ(Played("Hit"), hits + 1);
        EXPECT_NE(blocker->Icon->localEulerAngles().z, 0) << "the blocker shakes";
        RunFor(c.seconds + 0.35);
        EXPECT_EQ(piece->Icon->localPosition(), piece->IconInitPosition);
        EXPECT_EQ(blocker->Icon->localEulerAngles().z, 0) << "eight turns of 0.04 s end upright";
        EXPECT_EQ(board->ImpactParent->childCount(), 0) << "the impact is gone";
    }
}

TEST_F(LoongAnimationTest, FlightsRunTheLaneThenTheBoardsEdgeToTheSlot) {
    // The digits in legs are directions: 1 up, 2 down, 3 left, 4 right. A piece pointing down has
    // to go round the board: for a slot at x 0 it climbs the right side and comes back left, for x
    // -90 it climbs the left side and comes back right.
    struct Case {
        game::LoongPieceData piece;
        float slotX;
        std::vector<int> legs;
    };
    const Case cases[] = {
        {P(185, 1, 1), 200, {1, 4, 1}},
        {P(185, 1, 1), -300, {1, 3, 1}},
        {P(185, 2, 2), 0, {2, 4, 1, 3, 1}},
        {P(185, 2, 2), -90, {2, 3, 1, 4, 1}},
        {P(185, 1, 3), 270, {3, 1, 4, 1}},
        {P(185, 1, 3), -270, {3, 1, 4, 1}},
        {P(185, 1, 4), -270, {4, 1, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.piece.Type << " to x " << c.slotX);
        ASSERT_NE(OpenBoard(Board({c.piece})), nullptr);
        PieceNormal* piece = Piece("u185");
        const auto flight = piece->FlightPath({c.slotX, 400, 0});
        ASSERT_TRUE(flight);
        std::vector<int> legs;
        for (const std::string& name : flight->names) legs.push_back(name.back() - '0');
        EXPECT_EQ(legs, c.legs);
        // Each leg joins two neighbouring points, so there is one point more than there are legs.
        ASSERT_EQ(flight->points.size(), c.legs.size() + 1);
        EXPECT_EQ(flight->points.back(), (engine::Vec3{c.slotX, 400, 0}));
        EXPECT_EQ(flight->names.front(), "1_" + std::to_string(c.piece.Code) + "_" + std::to_string(c.piece.Type));
    }
}

// An up-left arrow whose lane ends on screen has nothing to walk: a zero first leg, then up.
TEST_F(LoongAnimationTest, AnObliqueExitWalksOnlyThePastTheEdgeCells) {
    // The oblique grid has 30 cells a row and its pieces are named with an o, so 14 * 30 + 14
    // becomes o434.
    ASSERT_NE(OpenBoard(Board({}, {P(14 * 30 + 14, 1, 5), P(10 * 30 + 2, 1, 7)})), nullptr);
    LoongPanel* board = Board();
    const float top = board->GetPiecePosition(1, 0).y;
    const auto onScreen = Piece("o434")->FlightPath({0, 400, 0});
    ASSERT_TRUE(onScreen);
    EXPECT_EQ(onScreen->points[1], onScreen->points[0]);
    EXPECT_FLOAT_EQ(onScreen->points[2].y, top);
    EXPECT_FLOAT_EQ(onScreen->points[2].x, onScreen->points[0].x);

    const auto offScreen = Piece("o302")->FlightPath({0, 400, 0});
    ASSERT_TRUE(offScreen);
    const float edge = -board->canvasSize().x / 2;
    EXPECT_LT(offScreen->points[1].x, edge + 40);
    // A lane that ends left of the canvas edge is pulled back to the edge for the climb; one that
    // ends inside keeps its x.
    EXPECT_FLOAT_EQ(offScreen->points[2].x, std::max(offScreen->points[1].x, edge));
    EXPECT_EQ(offScreen->names[0], "1_1_7");
}

TEST_F(LoongAnimationTest, TrailRowsComeFromTheLegsSizeAndDirection) {
    // The name holds colour, size and direction. Row 17 fits eight directions a size, counted from
    // zero: (3 - 1) * 8 + (2 - 1). Size 0 and direction 9 lie outside that table.
    EXPECT_EQ(TurretLineAnimation::TrailRow("4_3_2"), 17);
    const TurretLineAnimation::TrailPlace place = TurretLineAnimation::TrailOf(3, 2);
    EXPECT_EQ(place.position, (engine::Vec2{0, 72}));
    EXPECT_EQ(place.angle, 90);
    EXPECT_EQ(TurretLineAnimation::TrailOf(1, 7).position, (engine::Vec2{21, 0}));
    for (const char* bad : {"4_0_2", "4_3_9", "x"}) EXPECT_EQ(TurretLineAnimation::TrailRow(bad), -1) << bad;
}

TEST_F(LoongAnimationTest, AFlightFliesItsLegsAtTwoThousandUnitsASecondThenCallsBackOnce) {
    LoongPanel* board = OpenBoard(Board({P(185, 1, 1)}));
    ASSERT_NE(board, nullptr);
    // The callback holds a raw pointer to the caller's counter, which must outlive the flight.
    auto fly = [board](std::vector<engine::Vec3> points, int* calls) {
        engine::Node* made = board->Create("TurretLineAnimation", board->AnimationParent);
        made->GetComponent<TurretLineAnimation>()->Init(std::move(points), {"1_1_1"}, 3, [calls](int slot) {
            EXPECT_EQ(slot, 3);
            ++*calls;
        });
    };
    int once = 0;
    fly({{0, 0, 0}}, &once);
    EXPECT_EQ(once, 1) << "fewer than two points end at once";
    int calls = 0;
    // 500 units at 2000 a second take 0.25 s, so the checks at 0.22 s and 0.28 s lie on either
    // side of the landing.
    fly({{0, 0, 0}, {0, 500, 0}}, &calls);
    RunFor(0.22);
    EXPECT_EQ(calls, 0);
    RunFor(0.06);
    EXPECT_EQ(calls, 1);
    RunFor(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoongAnimationTest, ATappedPieceLandsInItsSlotAndItsLidHandsOnToTheTurret) {
    std::vector<std::tuple<int, int, int>> turrets;
    LoongPanel::hooks().turret = [&turrets](LoongPanel&, int color, int code, int index) { turrets.emplace_back(color, code, index); };
    // The arguments of P are index, size, type and colour: this piece has size 2 and colour 4,
    // which the hook later receives with slot 0.
    LoongPanel* board = OpenBoard(Board({P(185, 2, 1, 4)}));
    ASSERT_NE(board, nullptr);
    TapPiece("u185");
    EXPECT_EQ(board->AnimationParent->childCount(), 1);
    EXPECT_EQ(Played("Boxsound"), 1) << "the first leg";
    ASSERT_TRUE(RunUntil([board] { return board->AnimationParent->childCount() == 0; }));
    EXPECT_EQ(Played("Boxsound"), 3) << "up its column, along row 0, up into the slot";
    ASSERT_EQ(board->LidParent->childCount(), 1);
    auto* lid = board->LidParent->GetChild(0)->GetComponent<game::PieceLid>();
    EXPECT_EQ(lid->Photo3->sprite(), "loong/lid_4_3_2");
    const engine::Vec3 slot = board->GetTurretPosition(0);
    EXPECT_NEAR(lid->node()->localPosition().x, slot.x, 0.01);
    EXPECT_NEAR(lid->node()->localPosition().y, slot.y, 0.01);
    RunFor(0.15);
    EXPECT_LT(lid->material()->GetFloat(game::PieceLid::kSkew), 0);
    EXPECT_EQ(engine::Material::Shared(game::PieceLid::kMaterial)->GetFloat(game::PieceLid::kSkew), 0) << "its own copy skews";
    RunFor(0.3);
    EXPECT_EQ(turrets, (std::vector<std::tuple<int, int, int>>{{4, 2, 0}}));
    EXPECT_EQ(board->LidParent->childCount(), 0);
}

TEST_F(LoongAnimationTest, ALidClearedMidWayCallsBackOnce) {
    int turrets = 0;
    LoongPanel::hooks().turret = [&turrets](LoongPanel&, int, int, int) { ++turrets; };
    LoongPanel* board = OpenBoard(Board({}));
    ASSERT_NE(board, nullptr);
    board->InsertTurret(2, P(0, 1, 1, 3));
    board->CreatePieceLid(3, 1, 2);
    RunFor(0.12);
    // Closing ends the lid early and runs its callback before returning; the wait after it
    // outlasts the lid's normal run, so a second call would show.
    board->OnClickedCloseBtn();
    EXPECT_EQ(turrets, 1);
    RunFor(0.5);
    EXPECT_EQ(turrets, 1);
}

}  // namespace
}  // namespace loong_test
