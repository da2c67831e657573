#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// The Screw board's bookkeeping, apart from its pictures: the holding row, the boxes and their
// colours, storage, the counts and the end check. Holes and box slots are claimed at the tap,
// before the screw's flight lands, so later taps see them taken.
struct ScrewBoard {
    static constexpr int kHoles = 7;
    static constexpr int kBaseHoles = 5;
    static constexpr int kBoxes = 4;
    static constexpr int kBoxSize = 3;
    static constexpr int kMaxExtraHoles = 2;
    static constexpr int kMaxExtraBoxes = 3;
    static constexpr int kFinalFailure = 3;

    std::array<int, kHoles> HoleList{};
    int HoleCount = 0;  // extra holes this attempt
    std::array<std::vector<int>, kBoxes> BoxList;
    int BoxCount = 0;  // extra boxes this attempt
    std::array<int, kBoxes> RandomList{};
    std::vector<int> StoredList;
    int NailCount = 0;
    int TargetCount = 0;
    int CompleteCount = 0;
    int FailCount = 0;
    bool IsFinish = false;
    bool IsEventHammer = false;
    int DestoryIndex = -1;

    ScrewBoard() { Reset(); }
    void Reset();

    int HolesInUse() const { return kBaseHoles + HoleCount; }
    int BoxesInUse() const { return 1 + BoxCount; }
    bool BoxFull(int box) const { return BoxList[static_cast<size_t>(box)].size() >= kBoxSize; }

    // A box in use of this colour with room.
    bool CheckHammerAbleEvent(int colour) const;
    // That, or a free hole in use.
    bool CheckAbleEvent(int colour) const;
    // The fullest box in use of this colour with room (the first of equals), or -1.
    int CheckBoxIndex(int colour) const;
    int FreeHole() const;

    // Where a screw goes: a box slot (claimed), else a hole (claimed), else nowhere.
    struct Place {
        enum Kind { Box, Hole, None } kind = None;
        int index = -1;  // box or hole
        int slot = -1;   // the box slot
    };
    Place PlaceNail(int colour);
    // A box slot only; none when no box can take the colour.
    Place PlaceInBox(int colour);

    // The colour a box gets: counted from the holes in use, then `shown` (the screws of the
    // shown layers), then storage; the most frequent that no box holds yet (equals in the order
    // first seen), else the most frequent; colour 2 while the guide is due; `random` (0 to 9)
    // when nothing is counted. The box being coloured has already given up its colour.
    int RandomBox(const std::vector<int>& shown, bool guide, int random) const;

    // A box that took a new colour pulls screws of it: first from storage, shown at once (the
    // slots, returned in `stored`), then from the holes, each flying (hole and slot in `moved`).
    struct Pull {
        std::vector<int> stored;
        std::vector<std::pair<int, int>> moved;
    };
    Pull ReduceStoredList(int box);

    enum class End { None, Win, Fail };
    End CheckFinish() const;
    // Counts a failure; true from the third on (final mode, which leaves IsFinish clear).
    bool Fail();
    // Continue: the screws in the holes go to storage.
    void Revive();

    // Where hole i and box i stand with `extra` holes or boxes added.
    static float HoleX(int i, int extra) { return -35.0f * static_cast<float>(extra) - 140.0f + 70.0f * static_cast<float>(i); }
    static float BoxX(int i, int extra) { return -90.0f * static_cast<float>(extra) + 180.0f * static_cast<float>(i); }
};

// Which layers of a stack show: the top four that hold plates in colour, the next one grey.
struct ScrewLayerDisplay {
    std::vector<int> shown;  // layer indices, highest first
    int grey = -1;

    static ScrewLayerDisplay Of(const std::vector<int>& platesPerLayer);
    bool Shows(int layer) const;
};

// The four nodes of the level path and the bar's place.
struct ScrewPath {
    static constexpr int kNodes = 4;
    static constexpr float kWidth = 108;
    static constexpr float kLastWidth = 188;

    std::array<int, kNodes> numbers{};
    std::array<bool, kNodes> complete{};
    int current = 0;
    float Distance = kWidth;

    static ScrewPath Of(int level, int maxLevel);
    // floor(a x 100)% and the bar's width for `done` of `target`.
    static std::pair<int, float> Progress(int done, int target, float distance);
};

}  // namespace game
