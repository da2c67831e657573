#pragma once

#include "events/board_events/EventRanking.h"
#include "events/common/TeamRankPanel.h"

namespace game {

struct BoardEventRow;

using EventRankRow = TeamRankRow;
using EventRankItem = TeamRankItem;

// The ranking panel of a board event (AliceRankPanel and twins): the shared panel over the
// event's ranking row.
class EventRankPanel : public TeamRankPanel {
public:
    explicit EventRankPanel(const BoardEventRow& spec) : TeamRankPanel(EventRanking::RowOf(spec)) {}
};

}  // namespace game
