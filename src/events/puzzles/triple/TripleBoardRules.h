#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "events/puzzles/triple/TriplePieceData.h"

namespace game {

// The tiles still on a board: layer number -> that layer's tiles in ascending Index.
using TripleLayers = std::map<int, std::vector<TriplePieceData>>;

// The Triple board's geometry and cover rule. Every layer type has a grid of 80-unit cells
// shifted by its offset; two tiles of different layers overlap when their centres lie less than
// one cell apart on both axes. That one test gives the cover of equal types (same Index only)
// and of the None / RightBottom pair (the four cells around), and a sound answer for the rest.
class TripleBoardRules {
public:
    static constexpr int kPitch = 80;
    static constexpr int kOrigin = 320;
    static constexpr int kOffset = 36;

    static int Columns(TripleReachesType type);
    static engine::Vec3 GetPosition(TripleReachesType type, int index);
    // "Reaches_ReachesType_Index", e.g. "2_1_14": names the tile's object on the board.
    static std::string GetPieceCode(const TriplePieceData& info);
    // The cell position of a piece code; none when the code does not read.
    static std::optional<engine::Vec3> CodeChangePosition(std::string_view code);

    static TripleLayers ListInit(const TripleCheckerboardData& data);
    // A layer's type is its first tile's; an empty layer reads None.
    static TripleReachesType LayerType(const std::vector<TriplePieceData>& layer);
    // The cells of a layer of `layerType` that a tile of `type` at `index` overlaps.
    static std::vector<int> Touched(TripleReachesType type, int index, TripleReachesType layerType);
    // True when no tile of a higher layer overlaps `info`.
    static bool CheckTriplePieceStatus(const TripleLayers& list, const TriplePieceData& info);
    // The tiles of lower layers that `info` overlaps, lowest layer first.
    static std::vector<TriplePieceData> LowerTouched(const TripleLayers& list, const TriplePieceData& info);
    // The layer keeps its entry when its last tile leaves.
    static bool RemoveTripleItem(TripleLayers& list, const TriplePieceData& info);
    static void InsertTripleItem(TripleLayers& list, const TriplePieceData& info);
    static int TileCount(const TripleLayers& list);

    // What is wrong with a level (empty when it can be played): every kind a multiple of three
    // times, no two tiles on one cell, one type per layer, every Index inside its grid.
    static std::string CheckLevel(const TripleCheckerboardData& data);
    // The level file's text read and checked; none, with the fault, when it cannot be played.
    static std::optional<TripleCheckerboardData> ReadLevel(std::string_view text, std::string& fault);

    // The remaining tiles dealt anew: every cell and every layer's own type stay, the number of
    // each kind stays, only the kinds move. `random(n)` gives a number from 0 to n - 1.
    static TripleCheckerboardData RefreshGrid(const TripleLayers& list, const std::function<int(int)>& random);
};

}  // namespace game
