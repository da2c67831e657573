/*
 * Finds the event's panels through the canvas manager and holds the shared life rule and the
 * adding of props. The finders give null when the panel is absent or of another type.
 */
#include "events/puzzles/triple/TripleEvent.h"

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/data/TripleData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Three tests in turn: the panel exists, its node is active in the hierarchy, and it really is a
// T.
template <class T>
T* Showing(const CanvasMgr& mgr, const char* name) {
    BasePanel* panel = mgr.GetPanel(name);
    if (!panel || !panel->node()->activeInHierarchy()) return nullptr;
    return dynamic_cast<T*>(panel);
}

}  // namespace

TriplePanel* TripleEvent::ShowingBoard(const CanvasMgr& mgr) { return Showing<TriplePanel>(mgr, kBoardPanel); }

TripleMapPanel* TripleEvent::ShowingMap(const CanvasMgr& mgr) { return Showing<TripleMapPanel>(mgr, kMapPanel); }

// Unlike ShowingBoard, this also returns a board that is made but hidden.
TriplePanel* TripleEvent::Board(const CanvasMgr& mgr) { return dynamic_cast<TriplePanel*>(mgr.GetPanel(kBoardPanel)); }

const LivesRule& TripleEvent::Lives() {
    static const LivesRule rule{ConfigMgr::TripleMaxLife, ConfigMgr::TripleRestoreTime};
    return rule;
}

// Changes the record without saving it here; an unknown type leaves all three counts alone.
bool TripleEvent::AddProp(int type, int count) {
    TripleData& data = RecordOf(Player().TripleData);
    switch (type) {
        case 0: data.BackCount += count; return true;
        case 1: data.TipCount += count; return true;
        case 2: data.RefreshCount += count; return true;
        default: engine::Log::Warning("Triple: no prop of type ", type); return false;
    }
}

}  // namespace game
