/*
 * Opens panels by name through the canvas manager and hands over their context in a setup
 * callback. The callback calls Init with the data the base class takes, then casts to the concrete
 * panel and passes the rest through DataInit. Without a canvas manager nothing opens, and the
 * decompose call runs its fail step instead.
 */
#include "board/BoardPanels.h"

#include "board/BubblePanel.h"
#include "board/CheckerboardPanel.h"
#include "board/DecomposePanel.h"
#include "board/PickBoxPanel.h"
#include "engine/Log.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"

namespace game {
namespace {

template <class T>
T* As(BasePanel* panel, const char* name) {
    // A panel of another class gives null here: the mismatch is logged and the caller skips
    // DataInit, though Init has already run.
    T* typed = dynamic_cast<T*>(panel);
    if (!typed) engine::Log::Error("BoardPanels: panel/", name, " is not the panel it should be");
    return typed;
}

}  // namespace

void BoardPanels::ShowDecomposePanel(CheckerboardPanel& board, int itemId, int propId, Callback call, Callback fail) {
    CanvasMgr* mgr = board.canvasMgr();
    if (!mgr) {
        // The caller has paused the board for the drag, so a missing manager must still end it
        // through fail.
        if (fail) fail();
        return;
    }
    const BasePanel* shown = mgr->ShowPanel("DecomposePanel", [itemId, propId, call, fail](BasePanel* panel) {
        panel->Init({});
        if (auto* p = As<DecomposePanel>(panel, "DecomposePanel")) p->DataInit(itemId, propId, call, fail);
    });
    // Without the panel the drag still has to end.
    if (!shown && fail) fail();
}

void BoardPanels::ShowPickBoxPanel(CheckerboardPanel& board, int index, int itemId) {
    if (CanvasMgr* mgr = board.canvasMgr())
        mgr->ShowPanel("PickBoxPanel", [index, itemId](BasePanel* panel) {
            panel->Init(itemId);
            if (auto* p = As<PickBoxPanel>(panel, "PickBoxPanel")) {
                p->DataInit(index);
                // An action set for an earlier opening must not run for this cell.
                p->pickAction = nullptr;
            }
        });
}

void BoardPanels::ShowBubblePanel(CheckerboardPanel& board, const std::string& sprite, Callback call) {
    if (CanvasMgr* mgr = board.canvasMgr())
        mgr->ShowPanel("BubblePanel", [sprite, call](BasePanel* panel) {
            panel->Init(sprite);
            if (auto* p = As<BubblePanel>(panel, "BubblePanel")) p->DataInit(call);
        });
}

void BoardPanels::ShowBoostPanel(CanvasMgr& mgr) { mgr.ShowPlainPanel("BoostPanel"); }

void BoardPanels::ShowInfoPanel(CheckerboardPanel& board, int itemId, int shopId) {
    if (CanvasMgr* mgr = board.canvasMgr()) InfoPanel::Show(*mgr, itemId, shopId);
}

}  // namespace game
