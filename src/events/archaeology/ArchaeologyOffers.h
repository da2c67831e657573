#pragma once

#include "engine/Math.h"

namespace game {

struct OfferTurn;
struct PaidFreePackRow;
struct ToolPackRow;

// The two shovel offers that take turns every 24 hours: the welfare ladder while `PickType` is
// 1, the pack shop otherwise. Both count down to the switch; bought shovels go into the record
// and fly to the board's counter.
class ArchaeologyOffers {
public:
    static constexpr const char* kPickPanel = "ArchaeologyPickPanel";
    static constexpr const char* kWelfarePanel = "ArchaeologyWelfarePanel";

    static const ToolPackRow& Pack();
    static const PaidFreePackRow& Welfare();
    // Credits bought shovels and flies them from `from` (world space) when the board shows.
    static void AddShovels(engine::Vec3 from, int count);
};

}  // namespace game
