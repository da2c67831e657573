/*
 * These tests check the rules shared by the Sailboat and Sand races, on records built in memory.
 * RaceRecord::Of gives both data types one interface, and changes made through it show up in the
 * data it was made from. AddPoints credits the player and notes when the target was reached;
 * Refresh then moves the rivals up to a given time, ranks all five racers and returns them by
 * lane. Finish closes a race and prepares the next. Time is always passed in, so no test waits for
 * a clock. Places count from 0, the winner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/data/SailboatData.h"
#include "core/data/SandData.h"
#include "engine/Random.h"
#include "events/races/RaceEndPanel.h"
#include "events/races/RaceRecord.h"
#include "events/races/RaceRow.h"
#include "events/races/RaceRules.h"

namespace {

using game::RaceRecord;
using game::RaceRows;
using game::RaceRules;
using game::SailboatItemInfo;

constexpr int kStart = 1'000'000;
constexpr int kTarget = 100;

// The id is derived from the number, giving 1000 to 1003 for the usual four, so it cannot match
// the player id 7 that most tests pass.
game::SailboatItemInfo Rival(int integral, int number, int ranking = 1) {
    SailboatItemInfo r;
    r.userid = 1000 + number;
    r.integral = integral;
    r.number = number;
    r.ranking = ranking;
    return r;
}

// A race that started at kStart with four rivals and no rescoring due.
game::SailboatData Race(int code, std::vector<SailboatItemInfo> rivals = {Rival(0, 0), Rival(0, 1), Rival(0, 2), Rival(0, 3)}) {
    game::SailboatData d;
    d.DifferentCode = code;
    d.Time = kStart;
    d.CompleteTime = kStart;
    // The next rescoring lies 100,000 seconds ahead, beyond the times these tests ask for, so
    // given scores stay put until a rival is due to finish.
    d.RefreshTime = kStart + 100'000;
    d.Data = std::move(rivals);
    return d;
}

int Finished(const game::SailboatData& d) {
    return static_cast<int>(std::count_if(d.Data.begin(), d.Data.end(), [](const SailboatItemInfo& r) { return r.integral >= kTarget; }));
}

TEST(RaceRulesTest, ThePlayersPlaceFollowsTheMomentTheTargetWasReached) {
    struct Case {
        int minutes, place;
    };
    // Row 4 sends the rivals over the line at 45, 60, 120 and 240 minutes.
    const Case cases[] = {{0, 0}, {44, 0}, {45, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 3}, {239, 3}, {240, 4}, {600, 4}};
    for (const Case& c : cases) {
        game::SailboatData d = Race(4);
        RaceRecord record = RaceRecord::Of(d);
        // The points arrive at the tested minute, so CompleteTime becomes that minute. A rival due
        // at the very same moment still counts as earlier: minute 44 wins, minute 45 gives place
        // 1.
        RaceRules::AddPoints(record, kTarget, kTarget, kStart + c.minutes * 60);
        RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, kStart + c.minutes * 60, false, 7);
        EXPECT_EQ(d.Ranking, c.place) << c.minutes << " min";
    }
}

TEST(RaceRulesTest, AFirstGainAtTheTargetStartsTheRaceThenAndWins) {
    game::SailboatData d;
    RaceRecord record = RaceRecord::Of(d);
    const int now = kStart + 5;
    // The record is still empty, with no start time and no rivals. One gain of 130 against a
    // target of 100 therefore has to start the race and finish it at the same moment.
    RaceRules::AddPoints(record, kTarget, kTarget + 30, now);
    const RaceRules::Lanes lanes = RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, now, false, 7);
    EXPECT_EQ(d.Time, now);
    EXPECT_EQ(d.CompleteTime, now);
    EXPECT_EQ(d.Ranking, 0);
    ASSERT_EQ(d.Data.size(), 4u);
    for (const SailboatItemInfo& rival : d.Data) EXPECT_EQ(rival.integral, 0) << "no score before 30 s";
    EXPECT_TRUE(RaceRules::IsPlayer(lanes[2])) << "first place runs in the middle lane";
}

TEST(RaceRulesTest, RivalsCrossTheLineByTheFinishTableOnly) {
    // A fixed seed makes the draws repeat from run to run.
    engine::Random::InitState(11);
    game::SailboatData d = Race(0);
    RaceRecord record = RaceRecord::Of(d);
    RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, kStart + 299, false, 7);
    EXPECT_EQ(Finished(d), 0);
    RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, kStart + 300, false, 7);
    EXPECT_EQ(Finished(d), 1) << "five minutes in at row 0, exactly one rival finishes";
    RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, kStart + 600, false, 7);
    EXPECT_EQ(Finished(d), 2);
    // Five more passes, at 601, 722, 843, 964 and 1085 seconds, must not push a third rival over
    // the line.
    for (int t = 601; t < 1200; t += 121) RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, kStart + t, false, 7);
    EXPECT_EQ(Finished(d), 2) << "rescored rivals stay below the target";
    EXPECT_EQ(d.Ranking, 2) << "the unfinished player stands behind the finished rivals";
}

TEST(RaceRulesTest, EqualScoresGoToThePlayerThenToTheSmallerNumber) {
    // The rivals are listed out of order on purpose. Sorted, they read 60, the player's 40, number
    // 1's 40, number 3's 40 and 10. Refresh writes the place into each entry and leaves the
    // entries where they are in Data, so the checks below use the original indexes.
    game::SailboatData d = Race(8, {Rival(40, 3), Rival(40, 1), Rival(60, 2), Rival(10, 0)});
    d.Count = 40;
    RaceRecord record = RaceRecord::Of(d);
    const RaceRules::Lanes lanes = RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, kStart + 10, false, 7);
    EXPECT_EQ(d.Ranking, 1);
    EXPECT_EQ(d.Data[2].ranking, 0);
    EXPECT_EQ(d.Data[1].ranking, 2) << "number 1 before number 3";
    EXPECT_EQ(d.Data[0].ranking, 3);
    EXPECT_EQ(d.Data[3].ranking, 4);
    // Sailboat runs places 0..3 in lanes 2, 3, 1, 4 and the rest in lane 0.
    EXPECT_EQ(lanes[2].integral, 60);
    EXPECT_TRUE(RaceRules::IsPlayer(lanes[3]));
    EXPECT_EQ(lanes[1].number, 1);
    EXPECT_EQ(lanes[4].number, 3);
    EXPECT_EQ(lanes[0].number, 0);
    // Place trusts the order it is given and only assigns lanes. Sand puts places 0 to 3 in lanes
    // 2, 3, 0 and 4, so the third place differs from Sailboat's lane 1.
    const RaceRules::Lanes sand = RaceRules::Place(RaceRows::Sand(), {&d.Data[2], &d.Data[1], &d.Data[0], &d.Data[3]});
    EXPECT_EQ(sand[2].number, 2);
    EXPECT_EQ(sand[3].number, 1);
    EXPECT_EQ(sand[0].number, 3);
    EXPECT_EQ(sand[4].number, 0);
}

TEST(RaceRulesTest, ThePlayerIsTheEntryOfNumberMinusOneWhateverTheIds) {
    // A rival that drew the player's id, and a guest whose id is no number.
    EXPECT_EQ(RaceRules::PlayerId("guest-7f3a"), 0);
    // This value does not fit in a 32-bit int, so it falls back to 0 just like text that is not a
    // number.
    EXPECT_EQ(RaceRules::PlayerId("99999999999"), 0);
    EXPECT_EQ(RaceRules::PlayerId("1234567"), 1234567);
    game::SailboatData d = Race(8, {Rival(70, 0), Rival(20, 1), Rival(10, 2), Rival(5, 3)});
    // The leading rival now shares the player's id. If racers were told apart by id, this rival
    // could be taken for the player; the number -1 keeps them separate.
    d.Data[0].userid = 1234567;
    d.Count = 30;
    RaceRecord record = RaceRecord::Of(d);
    const RaceRules::Lanes lanes = RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, kStart + 10, false, 1234567);
    EXPECT_EQ(d.Ranking, 1);
    EXPECT_EQ(d.Data[0].ranking, 0);
    EXPECT_FALSE(RaceRules::IsPlayer(lanes[2])) << "the rival with the player's id leads as a rival";
    EXPECT_TRUE(RaceRules::IsPlayer(lanes[3]));
    EXPECT_EQ(lanes[3].integral, 30);
}

TEST(RaceRulesTest, FinishedRivalsTakeTheFreePlacesAroundAFinishedPlayer) {
    // Row 0: all four due after 40 minutes; the player reached the target at 12 (third).
    game::SailboatData sail = Race(0);
    sail.Count = kTarget;
    sail.CompleteTime = kStart + 12 * 60;
    RaceRecord record = RaceRecord::Of(sail);
    // All four rivals finish in this single late pass. Two were due before minute 12, so the
    // player keeps place 2 and the others must go around it.
    RaceRules::Refresh(RaceRows::Sailboat(), record, kTarget, kStart + 41 * 60, false, 7);
    EXPECT_EQ(sail.Ranking, 2);
    std::vector<int> places;
    for (const SailboatItemInfo& r : sail.Data) places.push_back(r.ranking);
    // Which rival gets which place is not part of the rule, so only the sorted set is compared.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{0, 1, 3, 4}));

    game::SandData sand;
    // Sand keeps its finish-table row in Difficulty, where Sailboat uses DifferentCode.
    sand.Difficulty = 0;
    sand.Time = kStart;
    sand.RefreshTime = kStart + 100'000;
    sand.Data = {Rival(0, 0), Rival(0, 1), Rival(0, 2), Rival(0, 3)};
    RaceRecord sandRecord = RaceRecord::Of(sand);
    RaceRules::Refresh(RaceRows::Sand(), sandRecord, kTarget, kStart + 10 * 60, false, 7);
    EXPECT_EQ(std::count_if(sand.Data.begin(), sand.Data.end(), [](const SailboatItemInfo& r) { return r.integral >= kTarget; }), 2)
        << "ten minutes in at row 0, two finish in one pass";
    EXPECT_EQ(sand.Ranking, 2);
}

TEST(RaceRulesTest, AFinishMovesTheRivalsSpeedAndStartsTheNextRace) {
    struct Case {
        const game::RaceRow* row;
        int place, before, after;
    };
    // A lower row brings the rivals home sooner: the first is due after 5 minutes in row 0 and
    // after 45 in row 4. A good place therefore lowers the row by one and a poor one raises it,
    // within 0 to 8. Place 2 is where the races differ: Sailboat goes from 4 to 3, Sand from 4 to
    // 5.
    const Case cases[] = {{&RaceRows::Sailboat(), 3, 4, 5}, {&RaceRows::Sailboat(), 4, 8, 8}, {&RaceRows::Sailboat(), 1, 4, 3},
                          {&RaceRows::Sailboat(), 2, 4, 3}, {&RaceRows::Sailboat(), 0, 0, 0}, {&RaceRows::Sand(), 2, 4, 5},
                          {&RaceRows::Sand(), 1, 4, 3}, {&RaceRows::Sand(), 4, 8, 8}};
    for (const Case& c : cases) {
        game::SailboatData d = Race(c.before);
        d.Count = kTarget + 20;
        d.Last = kTarget;
        d.Ranking = c.place;
        d.Level = 3;
        RaceRecord record = RaceRecord::Of(d);
        const RaceRules::Finished f = RaceRules::Finish(*c.row, record);
        EXPECT_EQ(f.place, c.place);
        // The result names the race just finished, 3, while the record has already moved on to 4.
        EXPECT_EQ(f.race, 3);
        EXPECT_EQ(d.DifferentCode, c.after) << c.row->name << " place " << c.place;
        EXPECT_EQ(d.Level, 4);
        EXPECT_EQ(d.RankList, (std::vector<int>{c.place}));
        // Points, used points and place are all back to 0, and the rivals are gone, so the next
        // race begins from an empty record.
        EXPECT_EQ(d.Count + d.Last + d.Ranking, 0);
        EXPECT_TRUE(d.Data.empty());
    }
}

TEST(RaceRulesTest, TheRowsOfARaceAndOfItsPayment) {
    RaceRules::Rows rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[static_cast<size_t>(i)].Count = 100 * (i + 1);
        rows[static_cast<size_t>(i)].Level = i + 1;
        rows[static_cast<size_t>(i)].Two = {game::CommodityItem{game::CommodityType::Gold, 0, 10 * (i + 1)}};
    }
    // Races count from 1 and rows from 0. Past the last row the last one is used again, and an
    // empty table gives a target of 0.
    EXPECT_EQ(RaceRules::Target(rows, 1), 100);
    EXPECT_EQ(RaceRules::Target(rows, 4), 300) << "race 4 uses row 3";
    EXPECT_EQ(RaceRules::Target({}, 1), 0);
    // Paying returns a pointer into the caller's rows, so the addresses are compared and the rows
    // must stay alive and unmoved while it is used.
    EXPECT_EQ(RaceRules::Paying(RaceRows::Sand(), rows, 5), &rows[2]);
    EXPECT_EQ(RaceRules::Paying(RaceRows::Sailboat(), rows, 2), &rows[1]);
    rows[1].Level = 7;
    EXPECT_EQ(RaceRules::Paying(RaceRows::Sailboat(), rows, 7), &rows[1]) << "the row whose Level is the race pays";
    EXPECT_EQ(RaceRules::Paying(RaceRows::Sailboat(), rows, 9), &rows[2]) << "no row of its number: its target's row";
    // Place 1 is the second racer home and gets the list Two. Places 3 and 4 have no reward list,
    // so callers must expect null.
    EXPECT_EQ(RaceRules::PlaceReward(rows[0], 1), &rows[0].Two);
    EXPECT_EQ(RaceRules::PlaceReward(rows[0], 3), nullptr);
    EXPECT_EQ(RaceRules::PlaceReward(rows[0], 4), nullptr);
}

TEST(RaceRulesTest, DrawsRunDownwardWhenTheBoundsAreReversedAndRivalsStayBelowTheTarget) {
    engine::Random::InitState(3);
    for (int i = 0; i < 300; ++i) {
        // The first bound can be drawn and the second cannot, whichever is larger: 10 to 5 gives 6
        // to 10, while 5 to 10 gives 5 to 9. Equal bounds give that value.
        const int down = RaceRules::Between(10, 5);
        EXPECT_TRUE(down <= 10 && down > 5) << down;
        const int up = RaceRules::Between(5, 10);
        EXPECT_TRUE(up >= 5 && up < 10) << up;
        EXPECT_EQ(RaceRules::Between(4, 4), 4);
        // The last argument runs from 0 to 129 and so goes past the cap of 99, yet the score has
        // to stay within 0 to 99.
        const int score = RaceRules::RivalScore(i % 100, kTarget - 1, (i * 7) % 130);
        EXPECT_LE(score, kTarget - 1);
        EXPECT_GE(score, 0);
    }
}

TEST(RaceRulesTest, BoatsAndClimbersStandAtTheirScoresShare) {
    // The boat's run starts at -412 and is 720 long, so it ends at 308 and half the target stands
    // at -52. Scores below 0 or above the target are held at the ends.
    const float w = 1080, x0 = -540 + 128, d = 1080 - 360;
    EXPECT_FLOAT_EQ(RaceRules::BoatX(w, 0, kTarget), x0);
    EXPECT_FLOAT_EQ(RaceRules::BoatX(w, kTarget, kTarget), x0 + d);
    EXPECT_FLOAT_EQ(RaceRules::BoatX(w, 3 * kTarget, kTarget), x0 + d);
    EXPECT_FLOAT_EQ(RaceRules::BoatX(w, -20, kTarget), x0);
    EXPECT_FLOAT_EQ(RaceRules::BoatX(w, 50, kTarget), x0 + d / 2);
    // Movement runs at 200 units a second with a floor of 0.1 seconds. 10 units would take 0.05
    // seconds and are raised to 0.1, and so is a move of no distance.
    EXPECT_FLOAT_EQ(RaceRules::MoveSeconds(100, 150), 0.25f) << "50 units";
    EXPECT_FLOAT_EQ(RaceRules::MoveSeconds(100, 110), 0.1f);
    EXPECT_FLOAT_EQ(RaceRules::MoveSeconds(100, 100), 0.1f);
    EXPECT_FLOAT_EQ(RaceRules::ClimberY(0, kTarget), -600);
    EXPECT_FLOAT_EQ(RaceRules::MarkerOffset(-600), 0) << "never below the bottom";
    // 500 points are five times the target, but the climber stops at the top, 150, which is 750
    // above its start.
    EXPECT_FLOAT_EQ(RaceRules::ClimberY(500, kTarget), 150);
    EXPECT_FLOAT_EQ(RaceRules::MarkerOffset(150), -80);
    EXPECT_FLOAT_EQ(RaceRules::MoveSeconds(-600, -500), 0.5f) << "a climb of 100 units";
}

TEST(RaceRulesTest, EndListsGrowByRowsOfFour) {
    // Nine entries fill three rows of four, the same as twelve, so both give 352. The second
    // argument is the least height, which short or empty lists keep.
    EXPECT_EQ(game::RaceEndPanel::ContentHeight(9, 236), 352);
    EXPECT_EQ(game::RaceEndPanel::ContentHeight(0, 236), 236);
    EXPECT_EQ(game::RaceEndPanel::ContentHeight(4, 306), 306);
    EXPECT_EQ(game::RaceEndPanel::ContentHeight(12, 306), 352);
}

}  // namespace
