#pragma once

#include <vector>

namespace game {

// A layer's offset against the 9 x 9 base grid; the number is what level files store.
enum class TripleReachesType : int { None = 0, RightBottom = 1, Right = 2, Bottom = 3 };
constexpr TripleReachesType EnumLast(TripleReachesType) { return TripleReachesType::Bottom; }

// One tile of a Triple level, and one row of its level file.
struct TriplePieceData {
    int Type = 0;     // the kind; its sprite is "icon/triple_icon_" + Type
    int Reaches = 0;  // the layer; higher lies on top
    int Index = 0;    // the cell in the layer's grid
    TripleReachesType ReachesType = TripleReachesType::None;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Reaches", Reaches);
        v("Index", Index);
        v("ReachesType", ReachesType);
    }
    bool SameCell(const TriplePieceData& other) const { return Reaches == other.Reaches && Index == other.Index; }
};

// The root of a level file.
struct TripleCheckerboardData {
    std::vector<TriplePieceData> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace game
