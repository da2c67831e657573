/*
 * Binds names used in assets to the board events' component classes and gives the headless runner
 * a way to see each event board. Register stores factories under names taken from each row, so one
 * C++ class serves all events and gets its row as a constructor argument. The runner's callbacks
 * keep only the row and search for the board at each call, so a closed or destroyed board reads as
 * not showing.
 */
#include "events/board_events/BoardEventsRegistry.h"

#include "board/BoardRunnerView.h"
#include "board/RunnerBoards.h"
#include "engine/ComponentRegistry.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventExchangePanel.h"
#include "events/board_events/EventGiftPanel.h"
#include "events/board_events/EventPickPanel.h"
#include "events/board_events/EventRankPanel.h"
#include "events/board_events/EventStorePanel.h"
#include "events/board_events/EventPiece.h"
#include "events/board_events/EventSmallPanels.h"
#include "events/board_events/ExchangePanel.h"
#include "events/board_events/PreviewParkPanel.h"

namespace game {
namespace {

// Find also returns inactive boards, so the active check is what tells an open board from a closed
// one.
const EventBoardPanel* Showing(const BoardEventRow& spec) {
    const EventBoardPanel* board = EventBoardPanel::Find(spec);
    return board && board->node()->activeInHierarchy() ? board : nullptr;
}

// On false, `x` and `y` are left as they were; the caller must test the result before using them.
bool CellPoint(const BoardEventRow& spec, int cell, float& x, float& y) {
    const EventBoardPanel* board = Showing(spec);
    if (!board || !board->PieceParent || !EventPieceMap::Valid(cell)) return false;
    // The cell's centre is local to the piece layer and is turned into a world point here.
    const engine::Vec3 p = board->PieceParent->TransformPoint(EventBoardPanel::IndexChangePosition(cell));
    x = p.x;
    y = p.y;
    return true;
}

std::string Describe(const BoardEventRow& spec) {
    const EventBoardPanel* board = Showing(spec);
    if (!board) return spec.panel + " is not showing\n";
    // An empty cell answers with null. The record pointer leads into the live piece, so it is good
    // only during this call.
    return BoardRunnerView::Describe([board](int cell) -> const PieceData* {
        const EventPiece* piece = board->Pieces.Find(cell);
        return piece ? &piece->Data : nullptr;
    });
}

}  // namespace

// A row named Alice with the suffix RankPanel registers AliceRankPanel. The row's address is
// captured, so the row must outlive the registry entry.
template <class P>
void RegisterPanel(const BoardEventRow& spec, const std::string& suffix) {
    const BoardEventRow* row = &spec;
    engine::ComponentRegistry::Register(spec.name + suffix, [row](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<P>(*row);
    });
}

void BoardEventsRegistry::Register() {
    // These two panels take no event row, so they are registered once under plain names.
    engine::ComponentRegistry::Register("ExchangePanel", [](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<ExchangePanel>();
    });
    engine::ComponentRegistry::Register("PreviewParkPanel", [](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<PreviewParkPanel>();
    });
    for (const BoardEventRow* spec : BoardEventRow::All()) {
        RegisterPanel<EventExchangePanel>(*spec, "ExchangePanel");
        RegisterPanel<EventStartPanel>(*spec, "StartPanel");
        RegisterPanel<EventCompletePanel>(*spec, "CompletePanel");
        RegisterPanel<EventInfoPanel>(*spec, "InfoPanel");
        RegisterPanel<EventEnergyPanel>(*spec, "EnergyPanel");
        RegisterPanel<EventPickPanel>(*spec, "PickPanel");
        RegisterPanel<EventGiftPanel>(*spec, "GiftPanel");
        RegisterPanel<EventRankPanel>(*spec, "RankPanel");
        if (!spec->storePanel.empty()) RegisterPanel<EventStorePanel>(*spec, "StorePanel");
        // The board's and the piece's names come whole from the row. The piece name is also the
        // pool name EventBoardPanel asks for.
        engine::ComponentRegistry::Register(spec->panel, [spec](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<EventBoardPanel>(*spec);
        });
        engine::ComponentRegistry::Register(spec->piecePool, [spec](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<EventPiece>(*spec);
        });
        RunnerBoards::Add({spec->panel, [spec] { return Showing(*spec) != nullptr; },
                           [spec](int cell, float& x, float& y) { return CellPoint(*spec, cell, x, y); },
                           [spec] { return Describe(*spec); }});
    }
}

}  // namespace game
