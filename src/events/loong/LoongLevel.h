#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace game {

// One board piece: cell, colour, size (1 to 3) and direction (1 to 8). Arrow pieces, the queues
// of parks and belts, and the turret slots all hold these.
struct LoongPieceData {
    int Index = 0;
    int Color = 0;
    int Code = 0;
    int Type = 0;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Color", Color);
        v("Code", Code);
        v("Type", Type);
    }
};

// A park stack: its top-left cell, the direction it releases in, and its queue.
struct PieceParkData {
    int Index = 0;
    int Type = 0;
    std::vector<LoongPieceData> List;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("Type", Type);
        v("List", List);
    }
};

// A conveyor belt: the pieces riding it, in order (their Index is not used).
struct PieceConveyerBeltData {
    std::vector<LoongPieceData> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

// A level file.
struct PointData {
    engine::Vec3 UprightPosition;
    engine::Vec3 UprightScale;  // kept from the file; the board does not read it
    engine::Vec3 ObliquePosition;
    engine::Vec3 ObliqueScale;  // kept from the file; the board does not read it
    std::vector<PieceConveyerBeltData> ConveyerBeltList;
    std::vector<PieceParkData> ParkList;
    std::vector<LoongPieceData> UprightList;
    std::vector<LoongPieceData> ObliqueList;

    template <class V>
    void Fields(V& v) {
        v("UprightPosition", UprightPosition);
        v("UprightScale", UprightScale);
        v("ObliquePosition", ObliquePosition);
        v("ObliqueScale", ObliqueScale);
        v("ConveyerBeltList", ConveyerBeltList);
        v("ParkList", ParkList);
        v("UprightList", UprightList);
        v("ObliqueList", ObliqueList);
    }
};

// One point of the dragon's path, in panel units, with the path's direction there.
struct SampledPointData {
    engine::Vec3 Position;
    engine::Vec3 Tangent;

    template <class V>
    void Fields(V& v) {
        v("Position", Position);
        v("Tangent", Tangent);
    }
};

// A path file: where the map picture stands and the dragon's path, from its entry to the end.
struct SampledListData {
    engine::Vec3 MapPosition;
    std::vector<SampledPointData> List;

    template <class V>
    void Fields(V& v) {
        v("MapPosition", MapPosition);
        v("List", List);
    }
};

// Reads and checks the two files a level is built from. A file that fails a check is refused
// whole, with the reason, so the board never indexes past a grid or a path.
class LoongLevel {
public:
    static constexpr int kMinPathPoints = 20;  // the role starts 20 points before the end
    static constexpr int kUpright = 20;        // cells per row of the upright grid
    static constexpr int kOblique = 30;        // cells per row of the oblique grid

    // The level file: every Index on its grid, Code 1 to 3 and Type 1 to 8, upright pieces of
    // types 1 to 4 and oblique ones of 5 to 8.
    static std::optional<PointData> ReadLevel(std::string_view text, std::string& fault);
    // The path file: at least 20 points.
    static std::optional<SampledListData> ReadPath(std::string_view text, std::string& fault);
    // The bundle resource of a piece: "piece_" + Color + "_" + Code + "_" + Type.
    static std::string PieceName(const LoongPieceData& data);
    // Every bundle resource the level names: its pieces, parks and belt.
    static std::vector<std::string> Resources(const PointData& data);
};

}  // namespace game
