/*
 * Keeps one row per handler name and turns the rows into bound HUD buttons. Modules add their rows
 * first; the first call of Parts then builds the button table once from the rows held at that
 * moment, so a handler added later gets no entry in it. A tap runs OnClicked, which lets Choose
 * pick the step by the event's stage or the player's level. The bound clicks point into the
 * registry, so its rows must not move or be removed.
 */
#include "hud/EventButtonHandlers.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/EventRules.h"
#include "hud/HookCall.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// The minimum player level of an event's schedule; 0 when there is none.
int MinLevel(int activity) {
    const EventRow* row = EventRules::Find(activity);
    const GameMgr* director = GameMgr::getInstance();
    // Without a row or a director the minimum is 0, so the gate does not hold back a player of
    // level 0 or above.
    return row && director ? row->schedule(*director).Level : 0;
}

std::deque<EventButtonRow>& Registered() {
    // Created on first use, so it exists whenever the first row is added. A deque's push_back
    // leaves existing elements at their addresses, which a vector's would not.
    static std::deque<EventButtonRow> rows;
    return rows;
}

}  // namespace

const std::deque<EventButtonRow>& EventButtonHandlers::Rows() { return Registered(); }

void EventButtonHandlers::Add(const EventButtonRow& row) {
    auto& rows = Registered();
    const auto held = std::ranges::find_if(rows, [&row](const EventButtonRow& r) { return std::string_view(r.handler) == row.handler; });
    if (held == rows.end()) rows.push_back(row);
    else *held = row;
}

const EventButtonRow* EventButtonHandlers::Find(std::string_view handler) {
    const auto& rows = Rows();
    const auto it = std::ranges::find_if(rows, [handler](const EventButtonRow& row) { return row.handler == handler; });
    return it == rows.end() ? nullptr : &*it;
}

std::string EventButtonHandlers::ButtonPath(const EventButtonRow& row) {
    // A row's own path wins over the one derived from its activity.
    return row.path ? std::string(row.path) : EventButtons::ButtonPath(row.activity);
}

const PartTable<Interface>& EventButtonHandlers::Parts() {
    static const PartTable<Interface> table = [] {
        std::vector<Part<Interface>> parts;
        for (const EventButtonRow& row : Rows())
            parts.push_back({ButtonPath(row), PartKind::Button, [row = &row](Interface& hud, engine::Node* n) {
                                 if (!n) return false;
                                 // The click holds the HUD by reference, so the HUD must live as
                                 // long as the button can be tapped.
                                 ListenTo(*n, [&hud, row] { OnClicked(hud, *row); });
                                 return true;
                             }});
        return PartTable<Interface>("Interface", std::move(parts));
    }();
    return table;
}

void EventButtonHandlers::OnClicked(Interface& hud, const EventButtonRow& row) {
    CanvasMgr* mgr = hud.canvasMgr();
    if (!mgr) return;
    if (row.guideFirst) mgr->CloseGuidePanel();
    // An empty step opens nothing, but the guide panel has already been closed by then if the row
    // asks for it.
    if (const EventButtonRow::Step step = Choose(hud, row)) step(hud, *mgr);
}

EventButtonRow::Step EventButtonHandlers::Choose(const Interface& hud, const EventButtonRow& row) {
    // A row with a stage is decided by that stage alone; its level gate is not looked at.
    if (row.stage) {
        switch (hud.*row.stage) {
            case ActivityStage::Notice: return row.notice;
            case ActivityStage::Ing: return row.open;
            case ActivityStage::End: return row.end;
            case ActivityStage::None: break;
        }
        return nullptr;
    }
    // With a minimum of 12, a player at level 11 gets the below step and one at level 12 the open
    // step. A row without a below step skips the gate.
    if (row.below && Player().Level < MinLevel(row.activity)) return row.below;
    return row.open;
}

}  // namespace game
