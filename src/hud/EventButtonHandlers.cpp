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
#include "ui/PopUpPump.h"

namespace game {
namespace {

using A = Activity;

// The minimum player level of an event's schedule; 0 when there is none.
int MinLevel(int activity) {
    const EventRow* row = EventRules::Find(activity);
    const GameMgr* director = GameMgr::getInstance();
    return row && director ? row->schedule(*director).Level : 0;
}

// Halloween and ThanksGiving share one record type and one shape of button.
struct Collection {
    int activity;
    std::shared_ptr<HalloweenData> PlayerData::*record;
    const char* queue;
    void (CanvasMgr::*start)();
    void (CanvasMgr::*panel)();
    void (CanvasMgr::*cannot)();
};

constexpr Collection kHalloween{Id(A::Halloween), &PlayerData::HalloweenData, "HalloweenPanel", &CanvasMgr::ShowHalloweenStartPanel,
                                &CanvasMgr::ShowHalloweenPanel, &CanvasMgr::ShowHalloweenCannotPanel};
constexpr Collection kThanksGiving{Id(A::ThanksGiving), &PlayerData::ThanksGivingData, "ThanksGivingPanel",
                                   &CanvasMgr::ShowThanksGivingStartPanel, &CanvasMgr::ShowThanksGivingPanel,
                                   &CanvasMgr::ShowThanksGivingCannotPanel};

// The first tap of a guided run starts it through the pop-up queue, once.
template <const Collection& C>
void CollectionRunning(Interface&, CanvasMgr& mgr) {
    HalloweenData& data = RecordOf(Player().*C.record);
    if (!data.IsStart || !data.IsGuide) return (mgr.*C.panel)();
    data.IsStart = false;
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    mgr.InsertBulletBox(C.queue, [held] {
        if (CanvasMgr* m = held.get()) (m->*C.start)();
    });
    // Queued by the press itself: without this the arrival's pop-ups used up the share and the
    // press showed nothing.
    if (PopUpPump* pump = PopUpPump::Of(mgr)) pump->Asked();
}

template <const Collection& C>
void CollectionNotice(Interface&, CanvasMgr& mgr) {
    if (Player().Level < MinLevel(C.activity)) (mgr.*C.cannot)();
    else (mgr.*C.start)();
}

// The race panel opens from its list refresh, not as a start.
void SailboatRace(Interface&, CanvasMgr& mgr) { mgr.RefreshSailboatListData(true, false); }

void PeakRace(Interface& hud, CanvasMgr&) { CallHook(hud.seams().events.ShowPeakPanel); }

void Sand(Interface& hud, CanvasMgr& mgr) {
    if (hud.SandStage == ActivityStage::Notice) return mgr.ShowSandNoticePanel();
    CallHook(hud.seams().events.Of(Id(Activity::Sand)).reload);
    mgr.ShowSandPanel();
}

void Pushing(Interface&, CanvasMgr& mgr) {
    if (RecordOf(Player().PushingData).IsGuide) mgr.ShowPushingPanel();
    else mgr.ShowPushingPointPanel(false);
}

using M = CanvasMgr;
using I = Interface;

const EventButtonRow kRows[] = {
    {.handler = "OnClickedCastleBtn", .activity = Id(A::Castle), .open = OpenPanel<&M::ShowCastlePanel, nullptr>},
    {.handler = "OnClickedCastlePickBtn", .path = "Left/CastlePackBtn", .open = OpenPanel<&M::ShowCastlePickPanel>},
    {.handler = "OnClickedFruitBtn", .activity = Id(A::Fruit), .open = OpenPanel<&M::ShowFruitPanel, nullptr>},
    {.handler = "OnClickedFruitPickBtn", .path = "Left/EventLane/Events/FruitPickBtn", .open = OpenPanel<&M::ShowFruitPickPanel>},
    {.handler = "OnClickedSailboatBtn", .activity = Id(A::Sailboat), .open = SailboatRace, .stage = &I::SailboatStage,
     .notice = OpenPanel<&M::ShowSailboatNoticePanel>, .end = OpenPanel<&M::ShowSailboatEndPanel>},
    {.handler = "OnClickedBaileyBtn", .activity = Id(A::Bailey), .open = OpenPanel<&M::ShowBaileyPanel, false>,
     .stage = &I::BaileyStage, .notice = OpenPanel<&M::ShowBaileyNoticePanel>},
    {.handler = "OnClickedSeabedBtn", .activity = Id(A::Seabed), .open = OpenPanel<&M::ShowSeabedPanel>, .stage = &I::SeabedStage,
     .notice = OpenPanel<&M::ShowSeabedNoticePanel>},
    {.handler = "OnClickedHalloweenBtn", .activity = Id(A::Halloween), .guideFirst = true, .open = CollectionRunning<kHalloween>,
     .stage = &I::HalloweenStage, .notice = CollectionNotice<kHalloween>, .end = OpenPanel<&M::ShowHalloweenExtendPanel>},
    {.handler = "OnClickedThanksGivingBtn", .activity = Id(A::ThanksGiving), .guideFirst = true,
     .open = CollectionRunning<kThanksGiving>, .stage = &I::ThanksGivingStage,
     .notice = CollectionNotice<kThanksGiving>, .end = OpenPanel<&M::ShowThanksGivingExtendPanel>},
    {.handler = "OnClickedTreasureBtn", .activity = Id(A::Treasure), .open = OpenPanel<&M::ShowTreasurePanel>},
    {.handler = "OnClickedFindBtn", .activity = Id(A::Find), .open = OpenPanel<&M::ShowFindPanel>},
    {.handler = "OnClickedAnnaBtn", .activity = Id(A::Anna), .open = OpenPanel<&M::ShowAnnaPanel>},
    {.handler = "OnClickedChristmasTreeBtn", .activity = Id(A::ChristmasTree), .guideFirst = true,
     .open = OpenPanel<&M::ShowChristmasTreePanel>},
    {.handler = "OnClickedMonopolyBtn", .activity = Id(A::Monopoly), .guideFirst = true, .open = OpenPanel<&M::ShowMonopolyPanel>,
     .stage = &I::MonopolyStage, .notice = OpenPanel<&M::ShowMonopolyNoticePanel>},
    {.handler = "OnClickedPeakBtn", .path = "Left/PeakBtn", .open = PeakRace},
    {.handler = "OnClickedSandBtn", .activity = Id(A::Sand), .open = Sand},
    {.handler = "OnClickedGardenBtn", .activity = Id(A::Garden), .open = OpenPanel<&M::ShowGardenPanel>},
    {.handler = "OnClickedCakeBtn", .activity = Id(A::Cake), .open = OpenPanel<&M::ShowCakePanel>},
    {.handler = "OnClickedCatchGooseBtn", .activity = Id(A::CatchGoose), .open = OpenPanel<&M::ShowCatchGooseStartPanel>},
    {.handler = "OnClickedChallengeBtn", .activity = Id(A::Challenge), .open = OpenPanel<&M::ShowChallengePanel>},
    {.handler = "OnClickedSearchBtn", .activity = Id(A::Search), .open = OpenPanel<&M::ShowSearchPanel>},
    {.handler = "OnClickedBabyBtn", .activity = Id(A::Baby), .open = OpenPanel<&M::ShowBabyPanel>},
    // The push game's button is the bottom zone's PushBtn.
    {.handler = "OnClickedPushingBtn", .path = "Bottom/PushBtn", .open = Pushing},
    {.handler = "OnClickedAliceBtn", .activity = Id(A::Alice), .guideFirst = true, .open = OpenPanel<&M::ShowAliceExchangePanel>,
     .below = OpenPanel<&M::ShowAliceCompletePanel, false, nullptr>},
    {.handler = "OnClickedWizardBtn", .activity = Id(A::Wizard), .guideFirst = true, .open = OpenPanel<&M::ShowWizardExchangePanel>,
     .below = OpenPanel<&M::ShowWizardCompletePanel, false, nullptr>},
    {.handler = "OnClickedEasterBtn", .activity = Id(A::Easter), .guideFirst = true, .open = OpenPanel<&M::ShowEasterExchangePanel>,
     .below = OpenPanel<&M::ShowEasterCompletePanel, false, nullptr>},
    {.handler = "OnClickedArchaeologyBtn", .activity = Id(A::Archaeology), .open = OpenPanel<&M::ShowArchaeologyPanel>},
    {.handler = "OnClickedFortuneBtn", .activity = Id(A::Fortune), .open = OpenPanel<&M::ShowFortunePanel>},
    {.handler = "OnClickedFarmBtn", .activity = Id(A::Farm), .open = OpenPanel<&M::ShowFarmPanel>},
    {.handler = "OnClickedDinosaurBtn", .activity = Id(A::Dinosaur), .open = OpenPanel<&M::ShowDinosaurPanel>},
    {.handler = "OnClickedDressBtn", .activity = Id(A::Dress), .open = OpenPanel<&M::ShowDressMapPanel, DressMapStatus::None>},
};

std::deque<EventButtonRow>& Registered() {
    static std::deque<EventButtonRow> rows(std::begin(kRows), std::end(kRows));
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
    return row.path ? std::string(row.path) : EventButtons::ButtonPath(row.activity);
}

const PartTable<Interface>& EventButtonHandlers::Parts() {
    static const PartTable<Interface> table = [] {
        std::vector<Part<Interface>> parts;
        for (const EventButtonRow& row : Rows())
            parts.push_back({ButtonPath(row), PartKind::Button, [row = &row](Interface& hud, engine::Node* n) {
                                 if (!n) return false;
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
    if (const EventButtonRow::Step step = Choose(hud, row)) step(hud, *mgr);
}

EventButtonRow::Step EventButtonHandlers::Choose(const Interface& hud, const EventButtonRow& row) {
    if (row.stage) {
        switch (hud.*row.stage) {
            case ActivityStage::Notice: return row.notice;
            case ActivityStage::Ing: return row.open;
            case ActivityStage::End: return row.end;
            case ActivityStage::None: break;
        }
        return nullptr;
    }
    if (row.below && Player().Level < MinLevel(row.activity)) return row.below;
    return row.open;
}

}  // namespace game
