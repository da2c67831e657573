/*
 * Simulates the player's race against four rivals on a RaceRecord, whose fields are references, so
 * each write lands in the series' own data. AddPoints collects the player's points; Refresh then
 * moves the rivals, ranks all five entries and copies them into lanes; Finish resets the record
 * and sets the speed of the next rivals. Finish leaves no rivals behind, and the next Refresh
 * creates them through NewRace. Moments are in seconds, while the finish table is in minutes.
 */
#include "events/races/RaceRules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "core/UtilTools.h"
#include "core/data/SailboatData.h"
#include "core/data/SandData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/races/RaceRecord.h"
#include "events/races/RaceRow.h"

namespace game {
namespace {

constexpr int kNameDigits = 1000;
constexpr int kAvatars = 21;
constexpr float kJumpChance = 0.75f;
constexpr int kJumpAbove = 50;

// Every row must ascend: FinishingPlace stops at the first larger entry, and Refresh counts the
// entries already passed.
const std::array<std::array<int, RaceRules::kRivals>, RaceRules::kMaxDifficulty + 1> kFinishMinutes = {{
    {5, 10, 20, 40},
    {10, 20, 40, 60},
    {15, 30, 60, 80},
    {20, 45, 80, 120},
    {45, 60, 120, 240},
    {120, 200, 280, 320},
    {240, 300, 360, 560},
    {360, 560, 720, 860},
    {720, 860, 900, 940},
}};

SailboatItemInfo NewRival(int ranking) {
    SailboatItemInfo rival;
    // The parts are not padded: draws of 5 and 42 give "1542". The longest id, "1999999", still
    // fits an int, so PlayerId can parse it.
    const std::string id = "1" + std::to_string(engine::Random::Range(0, kNameDigits)) +
                           std::to_string(engine::Random::Range(0, kNameDigits));
    rival.userid = RaceRules::PlayerId(id);
    rival.nickname = UtilTools::GetRandomName();
    rival.ranking = ranking;
    rival.json_userid = engine::Random::Range(0, kAvatars);
    return rival;
}

// The player's place by the moment the target was reached: the number of rivals due before.
int FinishingPlace(const RaceRecord& record, const std::array<int, RaceRules::kRivals>& minutes) {
    // With row 4 (45, 60, 120, 240), reaching the target after 50 minutes gives place 1. At
    // exactly 45 minutes the comparison fails too, so the rival wins that tie.
    for (int i = 0; i < RaceRules::kRivals; ++i)
        if (record.CompleteTime - record.Time < minutes[static_cast<size_t>(i)] * 60) return i;
    return RaceRules::kRivals;
}

// Rivals whose time has come cross the line; the others drift around the player's score.
void MoveRivals(const RaceRow& row, RaceRecord& record, int target, int now, bool isFirst, int due) {
    const int player = record.Count;
    std::vector<int> open;
    int k = 0;
    for (int i = 0; i < static_cast<int>(record.Data.size()); ++i) {
        // A score at the target is the only mark of a finished rival. `k` starts as the number of
        // those and then grows with each open rival handled.
        if (record.Data[static_cast<size_t>(i)].integral < target) open.push_back(i);
        else ++k;
    }
    const bool rescore = now - record.RefreshTime >= RaceRules::kRescoreSeconds;
    if (rescore) record.RefreshTime = now;
    int beforePlayer = 0, afterPlayer = 0;
    while (!open.empty()) {
        // The random pick decides which rival finishes next, so the order in the record does not.
        const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())));
        SailboatItemInfo& rival = record.Data[static_cast<size_t>(open[pick])];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
        if (k < due) {
            rival.integral = target;
            // The rankings set here are sort keys that Rank turns into places. If the player
            // finished at place 1 and all four rivals cross in this pass, Sailboat gives 0, 2, 3,
            // 4 and Sand 0, 3, 5, 7; both leave one rival ahead of the player.
            const bool ahead = player < target || k < record.Ranking;
            if (row.spreadFinishers) rival.ranking = ahead ? k + beforePlayer++ : k + record.Ranking + 1 + afterPlayer++;
            else rival.ranking = ahead ? k : record.Ranking + 1 + afterPlayer++;
        } else {
            if (isFirst) rival.integral = 0;
            if (rescore) {
                // `k` differs for each open rival and is never negative, so it settles ties in
                // Rank and cannot be mistaken for kPlayerNumber.
                rival.number = k;
                // The cap of target - 1 keeps a rescored rival from counting as finished before
                // its time.
                if (now - record.Time >= RaceRules::kScoreAfterSeconds)
                    rival.integral = RaceRules::RivalScore(rival.integral, target - 1, player);
            }
        }
        ++k;
    }
}

// Places of the unfinished by score (ties to the player, then to the smaller number) after
// everybody finished; finished rivals take the free places in the order of their rankings.
void Rank(const RaceRow& row, RaceRecord& record, std::vector<SailboatItemInfo*>& standings, int target, int playerPlace) {
    int done = 0;
    for (const SailboatItemInfo* e : standings) done += e->integral >= target ? 1 : 0;
    // The first entry must be the player, which is skipped here. The order is fixed before the
    // loop below, because that loop overwrites the rankings it is sorted by.
    std::vector<const SailboatItemInfo*> sorted(standings.begin() + 1, standings.end());
    std::stable_sort(sorted.begin(), sorted.end(), [&row](const SailboatItemInfo* a, const SailboatItemInfo* b) {
        if (a->ranking != b->ranking) return a->ranking < b->ranking;
        return row.spreadFinishers && a->integral > b->integral;
    });
    // With the player at place 1 the free places are 0, 2, 3, 4. With playerPlace at -1 all five
    // are free, so there is always one for each of the four rivals.
    std::vector<int> free;
    for (int place = 0; place < RaceRules::kLanes; ++place)
        if (place != playerPlace) free.push_back(place);
    for (SailboatItemInfo* e : standings) {
        const bool player = RaceRules::IsPlayer(*e);
        if (e->integral < target) {
            int ahead = 0;
            for (const SailboatItemInfo* x : standings) {
                if (x == e || x->integral >= target) continue;
                const bool tieWins = RaceRules::IsPlayer(*x) || (!player && x->number < e->number);
                if (x->integral > e->integral || (x->integral == e->integral && tieWins)) ++ahead;
            }
            // Finished entries stand ahead of all unfinished ones: with one finished and two
            // better scores, the place is 3.
            e->ranking = ahead + done;
            if (player) record.Ranking = e->ranking;
        } else if (!player) {
            const auto at = std::find(sorted.begin(), sorted.end(), e) - sorted.begin();
            e->ranking = free[static_cast<size_t>(at)];
        }
    }
}

}  // namespace

// The values must follow the field order of RaceRecord. Most are int references, so two swapped
// ones would still compile.
RaceRecord RaceRecord::Of(SailboatData& d) {
    return {d.Count, d.Last, d.Ranking, d.Level, d.DifferentCode, d.Time, d.CompleteTime, d.RefreshTime, d.RankList, d.Data};
}

RaceRecord RaceRecord::Of(SandData& d) {
    return {d.Count, d.Last, d.Ranking, d.Level, d.Difficulty, d.Time, d.CompleteTime, d.RefreshTime, d.RankList, d.Data};
}

const std::array<int, RaceRules::kRivals>& RaceRules::FinishMinutes(int difficulty) {
    if (difficulty < 0 || difficulty > kMaxDifficulty) {
        engine::Log::Warning("Race: finish-time row ", difficulty, " is out of 0..8; row 4 stands in");
        difficulty = 4;
    }
    return kFinishMinutes[static_cast<size_t>(difficulty)];
}

const SailboatItemConfigs* RaceRules::Current(const Rows& rows, int level) {
    if (rows.empty()) return nullptr;
    // Levels count from 1: with ten rows, level 1 reads row 0 and level 12 stays on row 9. A level
    // of 0 reads row 0.
    const int at = std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1);
    return &rows[static_cast<size_t>(at)];
}

int RaceRules::Target(const Rows& rows, int level) {
    const SailboatItemConfigs* race = Current(rows, level);
    return race ? race->Count : 0;
}

const SailboatItemConfigs* RaceRules::Paying(const RaceRow& row, const Rows& rows, int race) {
    if (!row.payByLevel) return Current(rows, race);
    for (const SailboatItemConfigs& r : rows)
        if (r.Level == race) return &r;
    const SailboatItemConfigs* stand = Current(rows, race);
    if (stand)
        engine::Log::Warning(row.name, ": no race row pays race ", race, "; the row of its target (Level ", stand->Level,
                             ") pays it");
    return stand;
}

const std::vector<CommodityItem>* RaceRules::PlaceReward(const SailboatItemConfigs& race, int place) {
    switch (place) {
        case 0: return &race.One;
        case 1: return &race.Two;
        case 2: return &race.Three;
        default: return nullptr;
    }
}

void RaceRules::AddPoints(RaceRecord& record, int target, int amount, int now) {
    // Only the crossing itself is stamped. With a target of 100, going from 90 to 105 sets the
    // time and later points leave it; a second stamp would cost the player places in
    // FinishingPlace.
    if (record.Count < target && record.Count + amount >= target) record.CompleteTime = now;
    record.Count += amount;
}

void RaceRules::NewRace(RaceRecord& record, int now) {
    record.Data.clear();
    record.Time = now;
    record.CompleteTime = now;
    // Backdating by more than kRescoreSeconds makes the first MoveRivals pass rescore, which gives
    // the rivals their numbers at once.
    record.RefreshTime = now - kFirstRescoreBack;
    for (int i = 1; i <= kRivals; ++i) record.Data.push_back(NewRival(i));
}

RaceRules::Lanes RaceRules::Refresh(const RaceRow& row, RaceRecord& record, int target, int now, bool isFirst, int playerId) {
    if (record.Data.size() > kRivals) {
        engine::Log::Warning(row.name, ": the saved race has ", record.Data.size(), " rivals; the first four race on");
        record.Data.resize(kRivals);
    }
    if (record.Data.size() < kRivals) NewRace(record, now);
    const auto& minutes = FinishMinutes(record.Difficulty);
    int playerPlace = -1;
    if (record.Count >= target) {
        // The player's place must be known before MoveRivals, which compares the finishing rivals
        // with it.
        record.Ranking = FinishingPlace(record, minutes);
        // Fifth place is not reserved: playerPlace stays -1 and the rivals fill places 0 to 3.
        if (record.Ranking < kRivals) playerPlace = record.Ranking;
    }
    int due = 0;
    // With row 4 and 70 minutes gone, 45 and 60 have passed, so two rivals are due.
    for (const int m : minutes) due += now - record.Time >= m * 60 ? 1 : 0;
    MoveRivals(row, record, target, now, isFirst, due);

    SailboatItemInfo me = PlayerEntry(record, playerId);
    std::vector<SailboatItemInfo*> standings{&me};
    for (SailboatItemInfo& rival : record.Data) standings.push_back(&rival);
    Rank(row, record, standings, target, playerPlace);
    // Rank writes a ranking only for an unfinished player; this line also covers a finished one.
    me.ranking = record.Ranking;
    return Place(row, {standings.begin(), standings.end()});
}

SailboatItemInfo RaceRules::PlayerEntry(const RaceRecord& record, int playerId) {
    SailboatItemInfo me;
    me.userid = playerId;
    me.number = kPlayerNumber;
    me.integral = record.Count;
    me.ranking = record.Ranking;
    return me;
}

RaceRules::Lanes RaceRules::Place(const RaceRow& row, const std::vector<const SailboatItemInfo*>& entries) {
    Lanes lanes{};
    for (const SailboatItemInfo* e : entries) {
        if (!e) continue;
        // Place 4 and any ranking outside 0 to 3 share the last entry of the row's lanes.
        const bool placed = e->ranking >= 0 && e->ranking < kRivals;
        lanes[static_cast<size_t>(row.lanes[static_cast<size_t>(placed ? e->ranking : kRivals)])] = *e;
    }
    return lanes;
}

RaceRules::Finished RaceRules::Finish(const RaceRow& row, RaceRecord& record) {
    // Copied first, since the lines below reset the place and advance the level.
    const Finished finished{record.Ranking, record.Level};
    record.Count = 0;
    record.Last = 0;
    record.Ranking = 0;
    record.Level += 1;
    record.RankList.push_back(finished.place);
    // A higher row means later finish times. For Sailboat (slowFrom 3), place 3 moves row 4 to 5,
    // and places 0 to 2 move it to 3.
    record.Difficulty = finished.place >= row.slowFrom ? std::min(kMaxDifficulty, record.Difficulty + 1)
                                                       : std::max(0, record.Difficulty - 1);
    record.Data.clear();
    return finished;
}

int RaceRules::Between(int from, int to) {
    if (to >= from) return engine::Random::Range(from, to);
    // From 7 toward 3 this yields 7 down to 4, mirroring the upward draw, where 3 toward 7 yields
    // 3 to 6.
    return from - engine::Random::Range(0, from - to);
}

int RaceRules::RivalScore(int current, int max, int player) {
    // For a player at 60 and a max of 99, `up` lies in 60 to 99. A rival at 80 then either moves
    // from 80 toward `up`, or falls back to 60 to 79. A rival at 40 either climbs or stays,
    // because `down` is 40 as well.
    const int up = std::min(max, player + engine::Random::Range(0, kJumpAbove));
    const int down = std::min({current, player, max});
    return engine::Random::Value() >= kJumpChance ? Between(current, up) : Between(down, current);
}

int RaceRules::PlayerId(const std::string& userid) {
    int value = 0;
    const char* end = userid.data() + userid.size();
    const auto [ptr, ec] = std::from_chars(userid.data(), end, value);
    // The whole string must be a number: "12a", an empty string and an overflowing value all give
    // 0.
    return ec == std::errc() && ptr == end ? value : 0;
}

float RaceRules::BoatX(float width, int score, int target) {
    // X is measured from the canvas's centre. At width 1080 the track starts at -412 and is 720
    // long, so half the target stands at -52.
    const float x0 = -width / 2 + kTrackMargin;
    const float d = width - kTrackShort;
    const float part = target > 0 ? static_cast<float>(score) / static_cast<float>(target) : 0.0f;
    return x0 + d * std::clamp(part, 0.0f, 1.0f);
}

// A move of 400 units takes 2 seconds; a backward or empty move takes kLeastMove instead of a
// negative or zero time.
float RaceRules::MoveSeconds(float from, float to) { return std::max(kLeastMove, (to - from) / kSpeed); }

float RaceRules::ClimberY(int score, int target) {
    const float part = target > 0 ? static_cast<float>(score) / static_cast<float>(target) : 0.0f;
    // Half the target gives 375 - 600 = -225; scores past the target stay at the top, 150.
    return std::clamp(part * kSandHeight, 0.0f, kSandHeight) + kSandBottom;
}

// The marker hangs 80 below the climber but never under the bottom: at y = 0 the offset is -80, at
// y = -560 only -40.
float RaceRules::MarkerOffset(float y) { return std::max(kSandBottom, y - kSandMarker) - y; }

}  // namespace game
