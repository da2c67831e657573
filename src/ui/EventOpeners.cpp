/*
 * Turns an opener's name into a panel name, looks up how that panel opens, and shows it through
 * CanvasMgr with a callback that runs Init and, if step arguments came along, a second step. The
 * CanvasMgr openers generated by the macros near the end all go through EventOpeners::Open, so a
 * row changes how an opener behaves without touching it. Added rows, jumps and runner openers live
 * in static maps shared by the whole process, while second steps belong to the EventOpeners object
 * a CanvasMgr hands out.
 */
#include "ui/EventOpeners.h"
#include "core/Activity.h"

#include <algorithm>
#include <utility>

#include "core/EventCode.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using Layer = EventOpeners::Layer;
using Before = EventOpeners::Before;
using Row = EventOpeners::Row;

// The panels that differ from the standard opener; every other event panel opens under
// PanelParent with Init getting what its opener was given.
constexpr std::string_view kPrefix = "Show";

Row Make(std::string_view panel, Layer layer, Before before = Before::None, std::optional<bool> fixed = std::nullopt,
          CheckerboardType board = CheckerboardType::Normal) {
    return Row{panel, layer, before, fixed, board};
}


const std::vector<Row>& Table() {
    static const std::vector<Row> table = {
        Make("SeekPanel", Layer::Panel, Before::HideArrow),
    };
    return table;
}

// The rows the events' modules added, by panel; the keys own the names the rows point at.
std::map<std::string, Row, std::less<>>& Added() {
    // Built on first use, so a module may add rows during its own static initialisation.
    static std::map<std::string, Row, std::less<>> added;
    return added;
}

std::map<int, EventOpeners::Jump>& Jumps() {
    static std::map<int, EventOpeners::Jump> jumps;
    return jumps;
}

void Call(const std::function<void(bool)>& hook, bool value) {
    if (hook) hook(value);
}

CanvasMgr::ShowCall InitCall(std::string panel, std::any value, std::any stepArgs) {
    return [panel = std::move(panel), value = std::move(value), stepArgs = std::move(stepArgs)](BasePanel* target) {
        // Init goes first so the step works on a panel that already has its value. The callback
        // owns its captures since it may run after Open has returned.
        target->Init(value);
        if (!stepArgs.has_value()) return;
        if (CanvasMgr* mgr = target->canvasMgr()) mgr->eventOpeners().RunStep(panel, *target, stepArgs);
    };
}

}  // namespace

void EventOpeners::Add(Row row) {
    // The caller's string_view may not outlive this call, so the row is pointed at the map's own
    // key, which stays put while other rows are added. A second row for the same panel keeps the
    // key and overwrites the rest.
    auto [it, fresh] = Added().try_emplace(std::string(row.panel));
    row.panel = it->first;
    it->second = row;
}

void EventOpeners::AddJump(int activity, Jump jump) { Jumps()[activity] = jump; }

namespace {

std::map<std::string, EventOpeners::RunnerOpener>& Runner() {
    static std::map<std::string, EventOpeners::RunnerOpener> openers;
    return openers;
}

std::map<std::string, EventOpeners::NumberOpener>& RunnerNumber() {
    static std::map<std::string, EventOpeners::NumberOpener> openers;
    return openers;
}

}  // namespace

void EventOpeners::AddRunnerOpener(const std::string& panel, RunnerOpener opener) { Runner()[panel] = std::move(opener); }

const std::map<std::string, EventOpeners::RunnerOpener>& EventOpeners::RunnerOpeners() { return Runner(); }

void EventOpeners::AddRunnerOpener(const std::string& panel, NumberOpener opener) { RunnerNumber()[panel] = std::move(opener); }

const std::map<std::string, EventOpeners::NumberOpener>& EventOpeners::RunnerNumberOpeners() { return RunnerNumber(); }

Row EventOpeners::Find(std::string_view panel) {
    // Added rows win over the built-in table. For a panel in neither, the returned row's name
    // still points at the caller's characters, so it must not outlive them.
    if (const auto added = Added().find(panel); added != Added().end()) return added->second;
    const auto& table = Table();
    const auto it = std::find_if(table.begin(), table.end(), [panel](const Row& s) { return s.panel == panel; });
    return it == table.end() ? Make(panel, Layer::Panel) : *it;
}

void EventOpeners::Open(CanvasMgr& mgr, std::string_view opener, std::any value, std::function<void()> hide,
                        std::any stepArgs) {
    // ShowSeekPanel becomes SeekPanel, whose built-in row hides the arrow and then opens on the
    // Panel layer; a name without the prefix is used whole.
    const std::string panel(opener.substr(opener.starts_with(kPrefix) ? kPrefix.size() : 0));
    const Row row = Find(panel);
    // The any now holds a bool, even if the caller passed an int or nothing.
    if (row.fixed) value = *row.fixed;
    CanvasMgr::ShowCall show = InitCall(panel, std::move(value), std::move(stepArgs));
    switch (row.before) {
        case Before::Wipe: {
            // The manager may be gone by the time the wipe calls back, so the callback keeps a
            // handle and checks it. This branch does not read row.layer: a wiped panel goes under
            // BottomPanelParent.
            const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
            mgr.BehindWipe(row.board, [held, panel, show = std::move(show), hide = std::move(hide)] {
                CanvasMgr* m = held.get();
                if (!m) return;
                Call(m->hooks().sceneRoleStatus, false);
                m->ShowPanel(panel, show, hide, m->BottomPanelParent);
            });
            return;
        }
        case Before::HideTown: Call(mgr.hooks().sceneRoleStatus, false); break;
        case Before::HideArrow: Call(mgr.hooks().arrowStatus, false); break;
        case Before::None: break;
    }
    if (row.layer == Layer::Bundle) {
        mgr.AssetBundleShowPanel(panel, std::move(show), std::move(hide));
        return;
    }
    mgr.ShowPanel(panel, std::move(show), std::move(hide), row.layer == Layer::Bottom ? mgr.BottomPanelParent : nullptr);
}

void EventOpeners::SetStep(const std::string& panel, Step step) { steps_[panel] = std::move(step); }

void EventOpeners::RunStep(const std::string& panel, BasePanel& target, const std::any& args) const {
    const auto it = steps_.find(panel);
    if (it == steps_.end() || !it->second) {
        engine::Log::Debug("EventOpeners: ", panel, " has no second step yet; it got only its Init");
        return;
    }
    it->second(target, args);
}

std::vector<std::pair<std::string, void (CanvasMgr::*)()>> EventOpeners::PlainOpeners() {
// Cuts four characters without checking, so each listed name has to begin with Show to match the
// panel name Open would derive.
#define MG_PLAIN_ENTRY(name) {std::string(#name).substr(kPrefix.size()), &CanvasMgr::name},
    return {MG_EVENT_OPENERS_NONE(MG_PLAIN_ENTRY)};
#undef MG_PLAIN_ENTRY
}

// --- the openers on CanvasMgr

#define MG_OPENER_NONE_DEF(name) \
    void CanvasMgr::name() { EventOpeners::Open(*this, #name, {}, nullptr); }
// Init receives a std::any of exactly the parameter's type: any_cast does not turn a bool into an
// int, so the opener's kind must match what the panel reads.
#define MG_OPENER_FLAG_DEF(name, arg) \
    void CanvasMgr::name(bool arg) { EventOpeners::Open(*this, #name, arg, nullptr); }
#define MG_OPENER_INT_DEF(name, arg) \
    void CanvasMgr::name(int arg) { EventOpeners::Open(*this, #name, arg, nullptr); }
#define MG_OPENER_FLAG_CALL_DEF(name, arg) \
    void CanvasMgr::name(bool arg, Callback call) { EventOpeners::Open(*this, #name, arg, std::move(call)); }
#define MG_OPENER_INT_CALL_DEF(name, arg) \
    void CanvasMgr::name(int arg, Callback call) { EventOpeners::Open(*this, #name, arg, std::move(call)); }
#define MG_OPENER_CALL_DEF(name) \
    void CanvasMgr::name(Callback call) { EventOpeners::Open(*this, #name, {}, std::move(call)); }

MG_EVENT_OPENERS(MG_OPENER_NONE_DEF, MG_OPENER_FLAG_DEF, MG_OPENER_INT_DEF, MG_OPENER_FLAG_CALL_DEF, MG_OPENER_INT_CALL_DEF,
                 MG_OPENER_CALL_DEF)

// --- the jump from an event code

void CanvasMgr::ShowGoodsActivityPanel(const std::string& str) {
    const std::optional<int> activity = EventCode::ActivityOf(str);
    if (!activity) {
        engine::Log::Warning("CanvasMgr: the event code \"", str, "\" names no activity; nothing opens");
        return;
    }
    // An activity without a jump, or with a null one, opens nothing and logs nothing here.
    if (const auto added = Jumps().find(*activity); added != Jumps().end() && added->second) added->second(*this);
}

}  // namespace game
