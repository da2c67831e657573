#include "events/castle/CastleModule.h"

#include <string>
#include <utility>

#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/UtilTools.h"
#include "engine/Text.h"
#include "events/castle/CastleEvent.h"
#include "events/castle/CastlePanel.h"
#include "events/castle/CastlePick.h"
#include "events/castle/CastleRegistry.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleStripBtn.h"
#include "events/common/StripCardJoin.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void CastleModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        CastleRegistry::Register();
        InitialiserRows::Add(Id(Activity::Castle), InitialiserRowOf(&EventSchedules::CastleData, &PlayerData::CastleData)
            .Prices(2, {3, 10}));
        InitialiserRows::Add(Id(Activity::Fruit), InitialiserRowOf(&EventSchedules::FruitData, &PlayerData::FruitData)
            .Prices(2, {3, 4}));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    stage.AtDaily(&AddDailySteps);
}

void CastleModule::ConnectRoutes() {
    // The installed hooks outlive a scene, so the merge feed joins them once.
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    CheckerboardHooks& board = CheckerboardPanel::InstalledHooks();
    board.mergeEvents = [before = board.mergeEvents](Piece& dragged, Piece& target) {
        if (before) before(dragged, target);
        CastleEvent::Merged();
    };
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r)
        StripCardJoin::Join<CastleStripBtn>((*r)->StripBtn(), (*r)->activity, "prefab/" + (*r)->StripBtn());
}

void CastleModule::ConnectInterface(Interface& hud) {
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r) {
        const CastleRow* row = *r;
        EventHooks::Handlers& events = hud.seams().events.For(row->activity);
        events.firstData = [row] { CastleEvent::RefreshData(*row, false, false); };
        events.currency = [row](int type, int value) { CastleEvent::Update(*row, type, value); };
        events.packShown = [row, held = hud.handle<Interface>()](int start, int time) { return PickShown(*row, held.get(), start, time); };
    }
}

// The pick window holding `time`: its countdown on the top bar, and its pop-up the first time.
bool CastleModule::PickShown(const CastleRow& row, Interface* hud, int start, int time) {
    const CastlePick::Status status = CastlePick::Check(row.Data(), start, time);
    if (!status.open) return false;
    if (engine::Text* text = hud && row.pickText ? row.pickText(*hud) : nullptr) text->SetText(UtilTools::TimeCountDown(status.left));
    CanvasMgr* mgr = hud ? hud->canvasMgr() : nullptr;
    if (status.met && mgr) {
        const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
        const std::string panel = row.PickPanel();
        mgr->InsertBulletBox(panel, [held, panel] {
            if (CanvasMgr* m = held.get()) m->ShowPlainPanel(panel);
        });
    }
    return true;
}

void CastleModule::Connect(CanvasMgr& canvas) {
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r)
        canvas.guideHooks().SetPanelOperation((*r)->Panel(), "FinishGuide", [](BasePanel& panel) {
            if (auto* main = dynamic_cast<CastlePanel*>(&panel)) main->FinishGuide();
        });
}

void CastleModule::AddDailySteps(CanvasMgr&, DailyReset::Steps& steps) {
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r) {
        const CastleRow* row = *r;
        steps.events[row->activity] = [row] { CastleEvent::RefreshDataInit(*row, true); };
    }
}

}  // namespace game
