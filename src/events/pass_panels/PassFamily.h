#pragma once

#include <optional>

#include "events/pass_boards/cards/PassCards.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassPanelRows.h"
#include "events/pass_panels/PassRewardRows.h"
#include "events/pass_panels/PassStartRows.h"
#include "events/pass_panels/PassWelfareRows.h"
#include "events/pass_panels/PickPanelRows.h"

namespace engine {
class Node;
}

namespace game {

// Puts the end panel of an event that has one of its own on its node.
using PassRewardPanelMaker = void (*)(engine::Node& node, const PassRewardRow& row, const PassEvent& event);

// Everything one pass event hands the family's panels; what it lacks stays empty.
struct PassEventRows {
    PassEvent event;
    std::optional<PassPanelRow> pass{};
    std::optional<PickPanelRow> pick{};
    std::optional<PassStartRow> start{};
    std::optional<PassWelfareRow> welfare{};
    std::optional<PassRewardRow> reward{};
    PassRewardPanelMaker rewardPanel = nullptr;  // null: the family's end panel
    std::optional<PassCardRow> card{};
};

// The pass family's panels serve the events whose modules add their rows here. An Add keeps the
// rows (a second Add of one event replaces the first in place, so what was registered stays
// valid) and registers the panels and the strip card they name.
class PassFamily {
public:
    static const PassEvent& Add(PassEventRows rows);
    // A start panel of a board that is no pass event (the dig boards).
    static void Add(PassStartRow start);
};

}  // namespace game
