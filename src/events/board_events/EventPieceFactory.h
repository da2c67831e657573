#pragma once

#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"

namespace game {

struct BoardEventRow;

// The record of a newly made item on an event board (the three events' record factories).
class EventPieceFactory {
public:
    static constexpr int kAutoTime = 5;  // a new automatic producer's wait ends at this absolute second

    static PieceData Make(const BoardEventRow& spec, const MergeItemInfoExcelItem& row, int now);

private:
    static void Specials(const BoardEventRow& spec, const MergeItemInfoExcelItem& row, int now, PieceData& data);
};

}  // namespace game
