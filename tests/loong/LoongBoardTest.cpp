/*
 * Checks the rules of a loong board from entry to play: what opening resets, which levels are
 * refused, how taps claim slots, and how blockers, belts and parks decide whether a piece may
 * move. Tests build level data with Board and P, open it, act through taps or direct calls on the
 * panel, and read the result from slot lists, toasts and named nodes. Upright pieces are found as
 * u plus their index and oblique ones as o plus theirs, so a null Piece means that no such piece
 * stands on the board.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LoongFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Application.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceConveyerBelt.h"
#include "events/loong/PieceNormal.h"
#include "events/loong/PiecePark.h"
#include "support/LogCapture.h"

namespace loong_test {
namespace {

using game::LoongPanel;
using game::PieceNormal;

class LoongBoardTest : public LoongFixture {
protected:
    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns a pointer. Callers therefore assert on the result themselves before they use
    // it.
    LoongPanel* Open(std::vector<game::LoongPieceData> upright, std::vector<game::LoongPieceData> oblique = {}) {
        LoongPanel* board = OpenBoard(Board(std::move(upright), std::move(oblique)));
        EXPECT_NE(board, nullptr);
        return board;
    }
    // Plays the platform's part by sending the message that reports how a video ended; the outcome
    // travels as text, not as a bool.
    void Video(bool watched) { engine::Application::SendMessage("AndroidMgr", "PlayAdsOver", watched ? "true" : "false"); }
};

TEST_F(LoongBoardTest, EnteringResetsTheLevelAndSavesTheClearedGuide) {
    // Both lists start with non-zero entries so that the test can tell the one that is reset,
    // Video, from the one that must survive, Prop.
    Data().Prop = {1, 2, 3, 4};
    Data().Video = {1, 1, 0, 0};
    LoongPanel* board = OpenShipped();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Data().Video, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Data().Prop, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_FALSE(audio_->voices().empty());
    EXPECT_EQ(audio_->voices().back().clip, "LoongBgm");
    EXPECT_TRUE(audio_->voices().back().loop);
    EXPECT_FALSE(game::PlayerDataManager::playerData().LoongData->IsGuide);
    // Reads the stored text back, since the flag in memory would look cleared even if nothing had
    // been saved.
    EXPECT_FALSE(nlohmann::json::parse(Stored("save_player_data"))["LoongData"]["IsGuide"].get<bool>());
    EXPECT_EQ(board->UnlockList, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(board->LevelText->text(), "Level 1");
    ASSERT_TRUE(board->GameData);
    EXPECT_EQ(board->GameData->DifficultyIndex, 1);
    const engine::Vec3 first = board->SampledData.List[static_cast<size_t>(board->RangeIndex)].Position;
    // RangeIndex picks the first sampled path point that matters on screen: its x lies within 375
    // of the centre, and the points before it are the stretch outside.
    EXPECT_LE(std::abs(first.x), 375);
    EXPECT_GT(board->RangeIndex, 0) << "the shipped paths enter from off screen";
    EXPECT_EQ(board->Pieces().size(), 4u);
    for (const char* name : {"u185", "u109", "u191", "u229"}) EXPECT_NE(Piece(name), nullptr) << name;
}

TEST_F(LoongBoardTest, PlayTakesALifeForALevelThatOpens) {
    UseBundle();
    Data().Life = 2;
    EXPECT_TRUE(game::LoongEvent::Play(*mgr_));
    EXPECT_EQ(Data().Life, 1);
    EXPECT_NE(Board(), nullptr);
}

TEST_F(LoongBoardTest, TheOpeningSlidesThePanelThenTheBar) {
    UseBundle();
    Data().Level = 1;
    mgr_->ShowLoongPanel(1);
    LoongPanel* board = game::LoongEvent::Board(*mgr_);
    ASSERT_NE(board, nullptr);
    // The panel starts 812 units up and is about halfway, near 406, after 0.15 s. At 0.4 s it
    // rests at 0 while the bar is already on its way up from -1709, and at 0.7 s the bar rests at
    // -727. The bar stays inactive until the panel is down.
    EXPECT_FLOAT_EQ(board->node()->localPosition().y, 812);
    EXPECT_FALSE(board->Bottom->activeSelf());
    RunFor(0.15);
    EXPECT_NEAR(board->node()->localPosition().y, 406, 40);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(board->node()->localPosition().y, 0);
    EXPECT_TRUE(board->Bottom->activeSelf());
    EXPECT_GT(board->Bottom->localPosition().y, -1709);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(board->Bottom->localPosition().y, -727);
}

// Whatever is wrong, nothing is built, the canvas closes, the town returns and the life is back.
TEST_F(LoongBoardTest, ALevelThatFailsItsChecksIsRefused) {
    // Builds 19 points, one short of the 20 a path needs.
    std::string shortPath = R"({"MapPosition":[0,700,0],"List":[)";
    for (int i = 0; i < 19; ++i) shortPath += std::string(i ? "," : "") + R"({"Position":[0,700,0]})";
    shortPath += "]}";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        const char* why;
    };
    // Each entry breaks one check and names a piece of the error it must log. Index 400 would be
    // row 20, column 0 at 20 cells a row. Colour 7 is well formed and on the grid, and fails only
    // because no sprite piece_7_1_1 exists.
    const Case cases[] = {
        {"bad type", {{"1.json", R"({"UprightList":[{"Index":185,"Color":1,"Code":1,"Type":9}]})"}}, "Type 9"},
        {"off the grid", {{"1.json", R"({"UprightList":[{"Index":400,"Color":1,"Code":1,"Type":1}]})"}}, "outside its grid"},
        {"short path", {{"point1.json", shortPath}}, "fewer than 20"},
        {"no art", {{"1.json", R"({"UprightList":[{"Index":185,"Color":7,"Code":1,"Type":1}]})"}}, "piece_7_1_1"},
        {"no level file", {{"1.json", "not json"}}, "not a level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseBundle(c.files);
        Data().Level = 1;
        Data().Life = 2;
        testing_support::LogCapture log;
        EXPECT_FALSE(game::LoongEvent::Play(*mgr_));
        RunFor(0.5);
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.why));
        EXPECT_EQ(Board(), nullptr);
        EXPECT_FALSE(mgr_->LoongCanvas->activeSelf());
        EXPECT_EQ(Data().Life, 2) << "the play gave its life back";
        // The fixture's Board() has just given null for the closed board, so the panel is fetched
        // through the event to prove that nothing was left under PrefabParent.
        LoongPanel* closed = game::LoongEvent::Board(*mgr_);
        ASSERT_NE(closed, nullptr);
        EXPECT_EQ(closed->PrefabParent->childCount(), 0);
    }
}

// Lower pieces are drawn over higher ones; on one height the one further right goes first.
TEST_F(LoongBoardTest, PiecesAreDrawnTopDownAndRightToLeftOnOneHeight) {
    // The level lists the pieces out of drawing order. By row and column they are 109 (5, 9), 191
    // (9, 11), 185 (9, 5) and 229 (11, 9), which is the order expected below.
    ASSERT_NE(Open({P(229, 1, 1), P(185, 1, 1), P(191, 1, 1), P(109, 1, 1)}), nullptr);
    std::vector<int> order;
    for (const char* name : {"u109", "u191", "u185", "u229"}) order.push_back(Piece(name)->node()->GetSiblingIndex());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(LoongBoardTest, TapsTakeTheOpenSlotsInOrderThenToast) {
    // All six stand in row 0 pointing up, so nothing blocks them and only the slots decide what a
    // tap does.
    LoongPanel* board = Open({P(5, 1, 1), P(7, 1, 1), P(9, 1, 1), P(11, 1, 1), P(13, 1, 1), P(15, 1, 1)});
    ASSERT_NE(board, nullptr);
    for (int slot = 0; slot < 4; ++slot) {
        const std::string name = "u" + std::to_string(5 + 2 * slot);
        TapPiece(name);
        EXPECT_EQ(Piece(name), nullptr) << name << " left the board";
        ASSERT_TRUE(board->List.contains(slot));
        EXPECT_EQ(board->List.at(slot).Index, 5 + 2 * slot);
    }
    TapPiece("u13");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Need to unlock more turrets"}));
    EXPECT_NE(Piece("u13"), nullptr);

    // Video button 2 opens slot 5 ahead of slot 4; only a finished video does.
    Tap(board->VideoList[1]->Path());
    EXPECT_TRUE(board->IsPause);
    Video(false);
    EXPECT_EQ(board->GetUnlockCount(), 4);
    EXPECT_TRUE(board->IsPause) << "an unfinished video leaves play paused";
    Tap(board->VideoList[1]->Path());
    Video(true);
    EXPECT_FALSE(board->IsPause);
    EXPECT_EQ(board->UnlockList.back(), 5);
    RunFor(0.1);
    EXPECT_GT(board->VideoList[1]->localScale().x, 0);
    RunFor(0.15);
    EXPECT_FALSE(board->VideoList[1]->activeSelf());
    TapPiece("u13");
    EXPECT_TRUE(board->List.contains(5));

    // Slots 0 to 3 and 5 are open and full here, so the freed slot 2 is the only one the next tap
    // can take.
    board->ReleaseTurret(2);
    TapPiece("u15");
    EXPECT_EQ(board->List.at(2).Index, 15);

    // Button i opens slot i + 4, so these two calls open slots 4 and 6 and complete the row of
    // seven. Once both are filled, GetTurretIndex has no slot left to offer and returns -1.
    board->UnlockTurret(0);
    board->UnlockTurret(2);
    board->InsertTurret(4, P(0, 1, 1));
    board->InsertTurret(6, P(0, 1, 1));
    EXPECT_EQ(board->GetTurretIndex(), -1);
    board->InsertTurret(6, P(99, 1, 1));
    EXPECT_EQ(board->List.at(6).Index, 0) << "an occupied slot keeps its piece";
}

TEST_F(LoongBoardTest, AFullRowOfSevenSaysSoAndBuyingOpensTheLowestLockedSlot) {
    LoongPanel* board = Open({P(185, 1, 1)});
    ASSERT_NE(board, nullptr);
    board->UnlockTurret(0);
    board->UnlockTurret(2);
    board->BuyCheckTurret();
    // The list keeps the order of opening, not slot order: 4 and 6 came first, then the purchase
    // added 5. The second purchase finds nothing locked and changes nothing.
    EXPECT_EQ(board->UnlockList, (std::vector<int>{0, 1, 2, 3, 4, 6, 5}));
    board->BuyCheckTurret();
    EXPECT_EQ(board->GetUnlockCount(), 7);
    for (int slot = 0; slot < 7; ++slot) board->InsertTurret(slot, P(0, 1, 1));
    TapPiece("u185");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"The turrets is full"}));
}

TEST_F(LoongBoardTest, ObstacleCountsFollowBlockersOnce) {
    struct Case {
        const char* name;
        game::PointData level;
        std::vector<std::pair<std::string, int>> counts;
    };
    game::PointData parked = Board({P(185, 1, 1)});
    parked.ParkList.push_back({25, 1, {}});
    // Indexes 185, 105 and 25 share column 5 in rows 9, 5 and 1, so each blocks those below it. A
    // park in the way adds 2 even when it holds no pieces. In the mutual pair, u182 points right
    // and u188 points left in row 9, and each counts 2.
    const Case cases[] = {
        {"free", Board({P(185, 1, 1)}), {{"u185", 0}}},
        {"behind a free piece", Board({P(185, 1, 1), P(105, 1, 1)}), {{"u185", 1}, {"u105", 0}}},
        {"a chain of two", Board({P(185, 1, 1), P(105, 1, 1), P(25, 1, 1)}), {{"u185", 2}, {"u105", 1}}},
        {"behind a park", parked, {{"u185", 2}}},
        {"a mutual pair", Board({P(182, 1, 4), P(188, 1, 3)}), {{"u182", 2}, {"u188", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenBoard(c.level), nullptr);
        for (const auto& [name, count] : c.counts) {
            PieceNormal* piece = Piece(name);
            ASSERT_NE(piece, nullptr) << name;
            // The list of pieces already met starts with the piece itself and is made anew for
            // each count. The mutual pair leads back to its start, so the walk needs this record
            // to end.
            std::vector<PieceNormal*> seen{piece};
            EXPECT_EQ(piece->GetObstacleCount(seen), count) << name;
        }
    }
}

TEST_F(LoongBoardTest, APieceAtItsGridsEdgeCastsNoRays) {
    // Size counts towards the edge: u16 has size 3 and covers columns 16 to 19, so its head is
    // already in the last column. u5 points up from row 0.
    ASSERT_NE(Open({P(5, 1, 1), P(16, 3, 4), P(181, 1, 3)}, {P(26 * 30 + 4, 3, 8)}), nullptr);
    for (const char* name : {"u5", "u16", "o784"}) {
        PieceNormal* piece = Piece(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_FALSE(piece->LaneRays()) << name;
        EXPECT_FALSE(piece->GetRayHit2D()) << name;
    }
    EXPECT_TRUE(Piece("u181")->LaneRays()) << "column 1 still has column 0 ahead";
}

TEST_F(LoongBoardTest, WithNoSlotATapToastsAndDoesNotBump) {
    LoongPanel* board = Open({P(185, 1, 1), P(105, 1, 1)});
    ASSERT_NE(board, nullptr);
    for (int slot = 0; slot < 4; ++slot) board->InsertTurret(slot, P(0, 1, 1));
    PieceNormal* blocked = Piece("u185");
    TapPiece("u185");
    // u185 has a blocker, so a bump would have moved its icon by now. The slot check comes first
    // and ends the tap.
    RunFor(0.05);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Need to unlock more turrets"}));
    EXPECT_EQ(blocked->Icon->localPosition(), blocked->IconInitPosition);
}

TEST_F(LoongBoardTest, WhileReduceWaitsATapSpendsThePieceWhateverBlocksIt) {
    std::vector<int> strikes;
    LoongPanel::hooks().reduce = [&strikes](LoongPanel&, int count, int, engine::Vec3) { strikes.push_back(count); };
    LoongPanel* board = Open({P(185, 1, 1), P(105, 2, 1), P(25, 3, 1)});
    ASSERT_NE(board, nullptr);
    board->SetReduce(true);
    for (const char* name : {"u185", "u105", "u25"}) TapPiece(name);
    // Sizes 1, 2 and 3 are worth 4, 6 and 10 strikes. The first two pieces are still blocked when
    // tapped, which shows that the lane is not asked.
    EXPECT_EQ(strikes, (std::vector<int>{4, 6, 10}));
    EXPECT_TRUE(board->List.empty()) << "no slot is taken";
    for (const char* name : {"u185", "u105", "u25"}) EXPECT_EQ(Piece(name), nullptr) << name;
}

// The belt's piece is put where the case needs it and tapped through its handler.
TEST_F(LoongBoardTest, BeltTapsLiftIntoTheColumnOrToast) {
    struct Case {
        const char* name;
        float x;
        int code;
        bool blocker;
        const char* toast;  // null: it rises
        int row;
    };
    // An x of -221 belongs to column 3. The blocker is placed at row 11 and covers rows 11 and 12,
    // leaving rows 13 to 15 above the belt row, 16. A size 2 piece needs three cells and settles
    // at row 13, index 263; a size 3 piece needs four and is refused. With the column clear, the
    // piece rises to row 0.
    const Case cases[] = {
        {"right of the columns", 303, 1, false, "Insufficient space, please remove the upper box and try again", 0},
        {"left of the columns", -340, 1, false, "Insufficient space, please remove the upper box and try again", 0},
        {"size 2 below a blocker in row 12", -221, 2, true, nullptr, 13},
        {"size 3 below a blocker in row 12", -221, 3, true, "Insufficient space, please remove the upper box and try again", 0},
        {"a clear column and no free slot", -221, 3, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PointData level = Board(c.blocker ? std::vector<game::LoongPieceData>{P(11 * 20 + 3, 1, 1)}
                                                : std::vector<game::LoongPieceData>{});
        level.ConveyerBeltList.push_back({{P(0, c.code, 1, 2)}});
        LoongPanel* board = OpenBoard(level);
        ASSERT_NE(board, nullptr);
        for (int slot = 0; slot < 4; ++slot) board->InsertTurret(slot, P(0, 1, 1));  // lifts, never flights
        engine::Node* riding = board->Belt()->PieceParent->GetChild(0);
        // The belt keeps its pieces moving, so the tween has to be killed first or the piece would
        // drift from the x under test.
        engine::Tweens::Kill(riding);
        riding->SetLocalPosition({c.x, 50, 0});
        const size_t toasts = Toasts().size();
        riding->GetComponent<PieceNormal>()->OnClickedConveyerBeltBtn();
        if (c.toast) {
            ASSERT_EQ(Toasts().size(), toasts + 1);
            EXPECT_EQ(Toasts().back(), c.toast);
            continue;
        }
        RunFor(0.3);
        EXPECT_EQ(board->Belt()->PieceParent->childCount(), 0);
        PieceNormal* lifted = Piece("u" + std::to_string(c.row * 20 + 3));
        ASSERT_NE(lifted, nullptr);
        EXPECT_EQ(lifted->Data.Code, c.code);
        EXPECT_EQ(lifted->node()->localPosition(), board->GetPiecePosition(1, c.row * 20 + 3));
    }
}

TEST_F(LoongBoardTest, ABeltPieceWithAClearColumnAndAFreeSlotLeavesFromTheBeltRow) {
    game::PointData level = Board({});
    level.ConveyerBeltList.push_back({{P(0, 2, 1, 5)}});
    LoongPanel* board = OpenBoard(level);
    ASSERT_NE(board, nullptr);
    engine::Node* riding = board->Belt()->PieceParent->GetChild(0);
    engine::Tweens::Kill(riding);
    riding->SetLocalPosition({-221, 50, 0});
    riding->GetComponent<PieceNormal>()->OnClickedConveyerBeltBtn();
    ASSERT_TRUE(board->List.contains(0));
    // 323 is 16 * 20 + 3: the piece is booked under the belt row and the column it was tapped in,
    // not under the index 0 it had in the level.
    EXPECT_EQ(board->List.at(0).Index, 323);
    EXPECT_EQ(board->AnimationParent->childCount(), 1);
    RunFor(0.05);
    EXPECT_EQ(board->Belt()->PieceParent->childCount(), 0);
}

TEST_F(LoongBoardTest, BeltsLoopOverTheirLengthAndKeepTheirLabelAtZero) {
    for (const auto& [pieces, distance] : {std::pair{5, 800.0f}, std::pair{20, 1360.0f}}) {
        game::PointData level = Board({});
        level.ConveyerBeltList.push_back({std::vector<game::LoongPieceData>(static_cast<size_t>(pieces), P(0, 1, 1))});
        LoongPanel* board = OpenBoard(level);
        ASSERT_NE(board, nullptr);
        game::PieceConveyerBelt* belt = board->Belt();
        ASSERT_NE(belt, nullptr);
        // Twenty pieces give 1360, or 68 each. Five at that rate would give only 340, yet the belt
        // loops over 800, so a short belt does not shrink to fit its pieces.
        EXPECT_FLOAT_EQ(belt->PieceDistance, distance);
        EXPECT_EQ(belt->CountText->text(), "0");
        EXPECT_EQ(belt->PieceParent->childCount(), pieces);
        // A riding piece has its collider off, so rays cast by pieces on the board do not hit it.
        EXPECT_FALSE(belt->PieceParent->GetChild(0)->GetComponent<PieceNormal>()->Collider->enabled);
    }
}

TEST_F(LoongBoardTest, AnUpParkReleasesOnePieceAtATimeWhenItsWayIsClear) {
    game::PointData level = Board({});
    level.ParkList.push_back({245, 1, {P(0, 2, 1, 1), P(0, 1, 1, 2), P(0, 1, 1, 3)}});
    LoongPanel* board = OpenBoard(level);
    ASSERT_NE(board, nullptr);
    game::PiecePark* park = board->Parks().at(0);
    EXPECT_EQ(park->CountText->text(), "3");
    board->CheckPark();
    EXPECT_EQ(park->CountText->text(), "2");
    ASSERT_EQ(park->Mask->childCount(), 1);
    engine::Node* sliding = park->Mask->GetChild(0);
    EXPECT_EQ(sliding->localPosition(), (engine::Vec3{-17, -260, 0}));
    // The park is at index 245, row 12. A size 2 piece covers three cells, so it comes out three
    // rows higher, at 245 - 60 = 185, and slides 102 units, from -260 to -158.
    EXPECT_EQ(sliding->GetComponent<PieceNormal>()->Data.Index, 185);
    RunFor(0.1);
    EXPECT_GT(sliding->localPosition().y, -260);
    EXPECT_LT(sliding->localPosition().y, -158);
    RunFor(0.15);
    PieceNormal* out = Piece("u185");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->node()->localPosition(), board->GetPiecePosition(1, 185));
    EXPECT_TRUE(out->Collider->enabled);
    board->CheckPark();
    EXPECT_EQ(park->CountText->text(), "2") << "the first piece stands in the way";
    TapPiece("u185");  // it leaves, and its leaving asks the park
    // The count drops as soon as a piece starts to slide, not when it arrives. The next piece has
    // size 1 and needs two cells, so it comes to rest at 245 - 40 = 205.
    EXPECT_EQ(park->CountText->text(), "1");
    RunFor(0.3);
    TapPiece("u205");
    EXPECT_EQ(park->CountText->text(), "0");
    RunFor(0.3);
    board->CheckPark();
    // Asking an empty park is harmless. Count still reads 3 while the label shows 0, so it must
    // not be read as the number of pieces left.
    EXPECT_EQ(park->Count, 3);
}

}  // namespace
}  // namespace loong_test
