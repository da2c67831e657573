/*
 * Keeps the state of a Screw board and answers where a screw may go, which colour a box gets and
 * whether the attempt has ended. A tap goes through PlaceNail, which prefers a matching box and
 * falls back to a hole. Once a box has a new colour in RandomList, ReduceStoredList fills it from
 * storage and then the holes. CheckFinish, Fail and Revive share IsFinish, which silences the end
 * check until Revive or Reset clears it. The layer display and level path at the end are separate
 * calculations.
 */
#include "events/puzzles/screw/ScrewBoard.h"

#include <algorithm>
#include <cmath>

namespace game {

void ScrewBoard::Reset() {
    // Empty is -1 because 0 is a real colour.
    HoleList.fill(-1);
    HoleCount = 0;
    for (auto& box : BoxList) box.clear();
    BoxCount = 0;
    RandomList.fill(-1);
    StoredList.clear();
    NailCount = TargetCount = CompleteCount = FailCount = 0;
    IsFinish = IsEventHammer = false;
    DestoryIndex = -1;
}

bool ScrewBoard::CheckHammerAbleEvent(int colour) const { return CheckBoxIndex(colour) >= 0; }

bool ScrewBoard::CheckAbleEvent(int colour) const { return CheckHammerAbleEvent(colour) || FreeHole() >= 0; }

int ScrewBoard::CheckBoxIndex(int colour) const {
    int best = -1;
    for (int i = 0; i < BoxesInUse(); ++i) {
        if (RandomList[static_cast<size_t>(i)] != colour || BoxFull(i)) continue;
        if (best < 0 || BoxList[static_cast<size_t>(i)].size() > BoxList[static_cast<size_t>(best)].size()) best = i;
    }
    return best;
}

int ScrewBoard::FreeHole() const {
    for (int i = 0; i < HolesInUse(); ++i)
        if (HoleList[static_cast<size_t>(i)] < 0) return i;
    return -1;
}

ScrewBoard::Place ScrewBoard::PlaceInBox(int colour) {
    const int box = CheckBoxIndex(colour);
    if (box < 0) return {};
    auto& slots = BoxList[static_cast<size_t>(box)];
    const int slot = static_cast<int>(slots.size());
    // The value pushed is just the slot's own number. What counts is the list's size; the colour
    // is in RandomList.
    slots.push_back(slot);
    return {Place::Box, box, slot};
}

ScrewBoard::Place ScrewBoard::PlaceNail(int colour) {
    const Place box = PlaceInBox(colour);
    if (box.kind == Place::Box) return box;
    const int hole = FreeHole();
    if (hole < 0) return {};
    HoleList[static_cast<size_t>(hole)] = colour;
    return {Place::Hole, hole, -1};
}

int ScrewBoard::RandomBox(const std::vector<int>& shown, bool guide, int random) const {
    std::vector<std::pair<int, int>> tally;  // colour, count, in the order first seen
    auto count = [&tally](int colour) {
        const auto it = std::find_if(tally.begin(), tally.end(), [colour](const auto& p) { return p.first == colour; });
        if (it == tally.end()) tally.emplace_back(colour, 1);
        else ++it->second;
    };
    for (int i = 0; i < HolesInUse(); ++i)
        if (HoleList[static_cast<size_t>(i)] >= 0) count(HoleList[static_cast<size_t>(i)]);
    for (int colour : shown) count(colour);
    for (int colour : StoredList) count(colour);
    if (guide) return 2;
    if (tally.empty()) return random;
    // The sort must be stable so that equal counts keep the order first seen. With colour 5
    // counted three times and colour 3 twice, 5 comes first, but if a box already holds 5 the
    // answer is 3.
    std::stable_sort(tally.begin(), tally.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [colour, n] : tally)
        if (std::find(RandomList.begin(), RandomList.end(), colour) == RandomList.end()) return colour;
    return tally.front().first;
}

ScrewBoard::Pull ScrewBoard::ReduceStoredList(int box) {
    Pull pull;
    const int colour = RandomList[static_cast<size_t>(box)];
    auto& slots = BoxList[static_cast<size_t>(box)];
    // The first pass claims slots and the second erases as many matches, so nothing is erased
    // while being iterated. A box with one screw of colour 4 and storage 4, 2, 4, 4 takes two,
    // leaving 2, 4.
    int taken = 0;
    for (int stored : StoredList) {
        if (slots.size() >= kBoxSize) break;
        if (stored != colour) continue;
        const int slot = static_cast<int>(slots.size());
        slots.push_back(slot);
        pull.stored.push_back(slot);
        ++taken;
    }
    for (auto it = StoredList.begin(); it != StoredList.end() && taken > 0;) {
        if (*it == colour) {
            it = StoredList.erase(it);
            --taken;
        } else {
            ++it;
        }
    }
    // Scanning holes not in use does no harm, as they hold -1. The box needs a real colour by now,
    // since -1 would match them.
    for (int hole = 0; hole < kHoles && slots.size() < kBoxSize; ++hole) {
        if (HoleList[static_cast<size_t>(hole)] != colour) continue;
        const int slot = static_cast<int>(slots.size());
        slots.push_back(slot);
        HoleList[static_cast<size_t>(hole)] = -1;
        pull.moved.emplace_back(hole, slot);
    }
    return pull;
}

ScrewBoard::End ScrewBoard::CheckFinish() const {
    if (IsFinish) return End::None;
    if (NailCount < 1) return End::Win;
    // A full box is about to make room, so failure is not reported while one is waiting.
    for (int i = 0; i < BoxesInUse(); ++i)
        if (BoxFull(i)) return End::None;  // completing
    if (FreeHole() >= 0) return End::None;
    return End::Fail;
}

bool ScrewBoard::Fail() {
    ++FailCount;
    const bool final = FailCount >= kFinalFailure;
    if (!final) IsFinish = true;
    return final;
}

void ScrewBoard::Revive() {
    IsFinish = false;
    for (int i = 0; i < HolesInUse(); ++i) {
        int& hole = HoleList[static_cast<size_t>(i)];
        if (hole < 0) continue;
        StoredList.push_back(hole);
        hole = -1;
    }
}

// Walks down from the top and skips empty layers. Plate counts 2, 0, 1, 3, 1, 4 show layers 5, 4,
// 3 and 2, and layer 0 is grey.
ScrewLayerDisplay ScrewLayerDisplay::Of(const std::vector<int>& platesPerLayer) {
    ScrewLayerDisplay display;
    for (int i = static_cast<int>(platesPerLayer.size()) - 1; i >= 0; --i) {
        if (platesPerLayer[static_cast<size_t>(i)] < 1) continue;
        if (display.shown.size() < 4) {
            display.shown.push_back(i);
        } else {
            display.grey = i;
            break;
        }
    }
    return display;
}

bool ScrewLayerDisplay::Shows(int layer) const { return std::find(shown.begin(), shown.end(), layer) != shown.end(); }

ScrewPath ScrewPath::Of(int level, int maxLevel) {
    ScrewPath path;
    // The window follows the level until the last four, then stands still while `current` moves.
    // With 20 levels, level 5 gives 5 to 8 and current 0; level 18 gives 16 to 19 and current 2.
    const int base = std::min(level, maxLevel - kNodes);
    for (int k = 0; k < kNodes; ++k) {
        path.numbers[static_cast<size_t>(k)] = base + k;
        path.complete[static_cast<size_t>(k)] = k == 0 || level >= maxLevel - kNodes + k;
    }
    path.current = std::clamp(level - (maxLevel - kNodes), 0, kNodes - 1);
    path.Distance = level == maxLevel - 1 ? kLastWidth : kWidth;
    return path;
}

std::pair<int, float> ScrewPath::Progress(int done, int target, float distance) {
    const float a = target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 0.0f;
    // Only the width is capped: 4 of 3 gives 133 and the full distance. A target of zero gives 0
    // for both.
    return {static_cast<int>(std::floor(a * 100.0f)), distance * std::min(1.0f, a)};
}

}  // namespace game
