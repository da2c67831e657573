#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace game {

// Level files write vectors and colours as objects ("x", "y", "z"; "r", "g", "b", "a"); a
// member the file leaves out keeps its default.
struct ScrewVector {
    float x = 0, y = 0, z = 0;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
    engine::Vec3 Vec() const { return {x, y, z}; }
};

struct ScrewColor {
    float r = 1, g = 1, b = 1, a = 1;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
    engine::Color Color() const { return {r, g, b, a}; }
};

// One screw on a plate: its colour (0 to 9) and where it sits on the plate.
struct ScrewPieceNailData {
    int Type = 0;
    ScrewVector Angle;
    ScrewVector Position;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Angle", Angle);
        v("Position", Position);
    }
};

// One plate: its template, place, tint, picture size, rotation and screws.
struct ScrewPieceData {
    int Type = 0;
    int Reaches = 0;  // kept from the file; the game does not read it
    ScrewVector Position;
    ScrewColor Color;
    ScrewVector Size;  // width and height
    ScrewVector Angle;
    std::vector<ScrewPieceNailData> Items;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Reaches", Reaches);
        v("Position", Position);
        v("Color", Color);
        v("Size", Size);
        v("Angle", Angle);
        v("Items", Items);
    }
};

struct ScrewCheckerboardListData {
    std::vector<ScrewPieceData> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

// A level: its layers, bottom first.
struct ScrewCheckerboardData {
    std::vector<ScrewCheckerboardListData> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }

    int NailTotal() const;
};

class ScrewLevel {
public:
    static constexpr int kColours = 10;
    static constexpr int kMaxLayers = 12;  // the physics layers the game names

    // The level of a file, or none with the reason: unreadable, no screw, too many layers, or
    // a screw colour outside 0 to 9 (it would have no picture and no box).
    static std::optional<ScrewCheckerboardData> Read(std::string_view text, std::string& fault);
};

}  // namespace game
