/*
 * Turns the pieces of a level into the colour order of the dragon. BuildGroups expands each piece
 * into one entry per shot and collects the entries by obstacle count; one of six plans then lays
 * them out as a single list. Plans 1 to 4 work on a sorted copy of the groups, plans 5 and 6 on
 * one flat list. A plan moves entries but neither adds nor drops one, so each colour keeps exactly
 * as many entries as its pieces have shots.
 */
#include "events/loong/battle/LoongColorPlans.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {

using Groups = LoongColorPlans::Groups;
using Entries = std::deque<int>;

void AppendShots(std::vector<int>& into, const PlanPiece& piece) {
    into.insert(into.end(), static_cast<size_t>(LoongColorPlans::ShotCount(piece.Code)), piece.Color);
}

// New counts go to the end, which keeps the groups in order of first occurrence. The returned
// reference holds only until another group is added, so callers use it at once.
std::vector<int>& GroupOf(Groups& groups, int count) {
    for (auto& [key, entries] : groups)
        if (key == count) return entries;
    return groups.emplace_back(count, std::vector<int>{}).second;
}

// Takes the groups by value, so neither the sort nor the later pops reach the caller's groups.
std::vector<Entries> Ascending(Groups groups) {
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Entries> out;
    out.reserve(groups.size());
    for (auto& group : groups) out.emplace_back(group.second.begin(), group.second.end());
    return out;
}

std::vector<int> Flatten(const Groups& groups) {
    std::vector<int> out;
    for (const auto& group : groups) out.insert(out.end(), group.second.begin(), group.second.end());
    return out;
}

void TakeFront(Entries& donor, int n, std::vector<int>& plan) {
    for (int i = 0; i < n && !donor.empty(); ++i) {
        plan.push_back(donor.front());
        donor.pop_front();
    }
}

// Plans 3 and 4: before every `every`-th entry of a group, take Range(lo, min(hi, size)) from
// the front of the group `ahead` places later.
std::vector<int> WithFixedDonor(const Groups& map, int ahead, int every, int lo, int hi) {
    std::vector<Entries> groups = Ascending(map);
    std::vector<int> plan;
    for (size_t i = 0; i < groups.size(); ++i) {
        const size_t d = i + static_cast<size_t>(ahead);
        // Donors lie ahead of group i, so its size stays fixed during this loop. What earlier
        // groups took from it is already gone, and k counts only the entries left.
        for (size_t k = 0; k < groups[i].size(); ++k) {
            if (k % static_cast<size_t>(every) == 0 && d < groups.size()) {
                // Range excludes its upper bound. With lo 3 and hi 5, a donor of 6 gives 3 or 4
                // entries and a donor of 4 gives 3. For a donor of 2, Range answers 3 and
                // TakeFront stops after 2.
                const int size = static_cast<int>(groups[d].size());
                TakeFront(groups[d], LoongColorPlans::Range(lo, std::min(hi, size)), plan);
            }
            plan.push_back(groups[i][k]);
        }
    }
    return plan;
}

}  // namespace

int LoongColorPlans::ShotCount(int code) { return code == 1 ? 4 : code == 2 ? 6 : 10; }

Groups LoongColorPlans::BuildGroups(const PlanBoard& board) {
    Groups groups;
    int highest = 0;
    for (const PlanArrow& arrow : board.Arrows) {
        AppendShots(GroupOf(groups, arrow.ObstacleCount), arrow.Piece);
        highest = std::max(highest, arrow.ObstacleCount);
    }
    if (!board.Queued.empty() && board.Arrows.empty())
        engine::Log::Warning("LoongColorPlans: queued pieces but no arrow on the board; they form group 0");
    // Runs after the arrow loop because only then is the highest count known.
    for (const PlanPiece& piece : board.Queued) AppendShots(GroupOf(groups, highest), piece);
    return groups;
}

int LoongColorPlans::Range(int lo, int hi) { return hi <= lo ? lo : engine::Random::Range(lo, hi); }

std::vector<int> LoongColorPlans::PieceColorPlan(int level, int difficulty, const PlanBoard& board) {
    const Groups groups = BuildGroups(board);
    return level == 1 ? PieceDifficulty1(groups) : GetPieceDifficulty(difficulty, groups);
}

std::vector<int> LoongColorPlans::GetPieceDifficulty(int difficulty, const Groups& groups) {
    switch (difficulty) {
    case 2: return PieceDifficulty2(groups);
    case 3: return PieceDifficulty3(groups);
    case 4: return PieceDifficulty4(groups);
    case 5: return PieceDifficulty5(groups);
    case 6: return PieceDifficulty6(groups);
    default: return PieceDifficulty1(groups);
    }
}

std::vector<int> LoongColorPlans::PieceDifficulty1(const Groups& map) {
    std::vector<int> plan;
    for (const Entries& group : Ascending(map)) plan.insert(plan.end(), group.begin(), group.end());
    return plan;
}

// The donor pointer starts at the hardest group and steps down as donors run empty, never below
// the group right after the current one.
std::vector<int> LoongColorPlans::PieceDifficulty2(const Groups& map) {
    std::vector<Entries> groups = Ascending(map);
    std::vector<int> plan;
    if (groups.empty()) return plan;
    size_t d = groups.size() - 1;
    for (size_t i = 0; i < groups.size(); ++i) {
        for (size_t k = 0; k < groups[i].size(); ++k) {
            // Once i has caught up with d no donor is left, and the remaining groups follow
            // unmixed.
            if (k % 3 == 0 && d > i) {
                const int n = Range(2, std::min(3, static_cast<int>(groups[d].size())));
                for (int r = 0; r < n; ++r) {
                    if (groups[d].empty()) continue;
                    plan.push_back(groups[d].front());
                    groups[d].pop_front();
                    // Stepping down inside the loop lets one draw span two donors: if the hardest
                    // group has 1 entry left, the second comes from the group below it.
                    if (groups[d].empty() && d > i + 1) --d;
                }
            }
            plan.push_back(groups[i][k]);
        }
    }
    return plan;
}

std::vector<int> LoongColorPlans::PieceDifficulty3(const Groups& map) { return WithFixedDonor(map, 1, 3, 2, 3); }

std::vector<int> LoongColorPlans::PieceDifficulty4(const Groups& map) { return WithFixedDonor(map, 2, 2, 3, 5); }

std::vector<int> LoongColorPlans::PieceDifficulty5(const Groups& map) {
    std::vector<int> left = Flatten(map);
    std::vector<int> plan;
    plan.reserve(left.size());
    while (!left.empty()) {
        // The upper bound is exclusive, so i is a valid index down to the last entry. Erasing what
        // was drawn makes this a shuffle without repeats.
        const int i = engine::Random::Range(0, static_cast<int>(left.size()));
        plan.push_back(left[static_cast<size_t>(i)]);
        left.erase(left.begin() + i);
    }
    return plan;
}

std::vector<int> LoongColorPlans::PieceDifficulty6(const Groups& map) {
    const std::vector<int> f = Flatten(map);
    std::vector<int> p = f;
    const int n = static_cast<int>(f.size());
    const int h = n / 2;  // every index below stays in [0, n) for n >= 2
    // Each round swaps two entries at the front with their mirror places at the back and leaves
    // the next two alone: 0 1 2 3 4 5 6 7 becomes 7 6 2 3 4 5 1 0. Reading from f, not p, keeps
    // overlapping swaps near the middle consistent.
    for (int i = 0; i < h; i += 4) {
        const auto at = [](int k) { return static_cast<size_t>(k); };
        p[at(i)] = f[at(n - 1 - i)];
        p[at(i + 1)] = f[at(n - 2 - i)];
        p[at(n - 1 - i)] = f[at(i)];
        p[at(n - 2 - i)] = f[at(i + 1)];
    }
    return p;
}

}  // namespace game
