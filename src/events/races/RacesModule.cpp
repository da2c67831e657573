#include "events/races/RacesModule.h"

#include <any>
#include <utility>

#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/UtilTools.h"
#include "events/common/EventStripCard.h"
#include "events/races/BaileyEvent.h"
#include "events/races/RaceEvent.h"
#include "events/races/RaceRow.h"
#include "events/races/RaceTaskItem.h"
#include "events/races/RacesRegistry.h"
#include "events/races/SailboatPanel.h"
#include "events/races/SandPanel.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kSailboat = Id(Activity::Sailboat);
constexpr int kSand = Id(Activity::Sand);
constexpr int kBailey = Id(Activity::Bailey);

void StripCardsInit() {
    EventStripCard::Make<RaceTaskItem>("SailboatTaskItem", kSailboat, true);
    EventStripCard::Make<RaceTaskItem>("BaileyTaskItem", kBailey, true);
    EventStripCard::Make<RaceTaskItem>("SandTaskItem", kSand, true);
}

template <class Panel>
void Operation(GuideHooks& guide, const char* operation, void (Panel::*step)()) {
    guide.SetPanelOperation(Panel::kName, operation, [step](BasePanel& panel) {
        if (auto* shown = dynamic_cast<Panel*>(&panel)) (shown->*step)();
    });
}

}  // namespace

void RacesModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        RacesRegistry::Register();
        InitialiserRows::Add(Id(Activity::Sailboat), InitialiserRowOf(&EventSchedules::SailboatData, &PlayerData::SailboatData)
            .Fill([](SailboatInfo& s, const EntryRead& e) { return s.ActivityId = e.info.id, true; })
            .Carry([](const SailboatData& o, SailboatData& f, const EntryRead&) {
                f.IsSecondGuide = o.IsSecondGuide;
            }));
        InitialiserRows::Add(Id(Activity::Bailey), InitialiserRowOf(&EventSchedules::BaileyData, &PlayerData::BaileyData)
            .Fill(RewardItem<BaileyInfo>, 3));
        InitialiserRows::Add(Id(Activity::Sand), InitialiserRowOf(&EventSchedules::SandData, &PlayerData::SandData)
            .Fill(RewardItem<SeabedInfo>, 3));
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void RacesModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    UtilTools::getInstance().eventFeeds.For(kSailboat).order = [](int amount) { RaceEvent::UpdateSailboatData(amount); };
    PieceTapAction::InstalledHooks().For(kSailboat).coins = [](engine::Vec3, int amount) {
        RaceEvent::UpdateSailboatData(amount);
    };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        StripCardsInit();
    };
}

void RacesModule::ConnectInterface(Interface& hud) {
    EventHooks& events = hud.seams().events;
    events.For(kSand).firstData = [] { RaceEvent::Refresh(RaceRows::Sand(), true); };
    events.For(kSand).reload = [] { RaceEvent::Refresh(RaceRows::Sand(), false); };
    // The cards' coin icon follows the Peak race's button (badge while it runs).
    for (const int card : {kSailboat, kBailey, kSand})
        events.For(card).taskItem = [card] {
            if (RaceTaskItem* item = RaceTaskItem::Find(card)) item->ProgressIconInit();
        };
}

void RacesModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    canvas.eventCalls(kSailboat).list = [held](bool isOpen, bool isFirst) {
        if (CanvasMgr* mgr = held.get()) RaceEvent::RefreshSailboatListData(*mgr, isOpen, isFirst);
    };
    canvas.eventOpeners().SetStep(SailboatPanel::kName, [](BasePanel& panel, const std::any& args) {
        const auto* lanes = std::any_cast<RaceRules::Lanes>(&args);
        if (auto* race = dynamic_cast<SailboatPanel*>(&panel); race && lanes) race->DataInit(*lanes);
    });
    GuideHooks& guide = canvas.guideHooks();
    Operation<SailboatPanel>(guide, "GuideInit", &SailboatPanel::GuideInit);
    Operation<SailboatPanel>(guide, "ShowSecondGuideInit", &SailboatPanel::ShowSecondGuideInit);
    guide.SetPanelOperation(SailboatPanel::kName, "ClearIsStart", [](BasePanel& panel) {
        if (auto* race = dynamic_cast<SailboatPanel*>(&panel)) race->SetStartStatus(false);
    });
    Operation<SandPanel>(guide, "TwoGuideInit", &SandPanel::TwoGuideInit);
    Operation<SandPanel>(guide, "ThreeGuideInit", &SandPanel::ThreeGuideInit);
    Operation<SandPanel>(guide, "FourGuideInit", &SandPanel::FourGuideInit);
    Operation<SandPanel>(guide, "FiveGuideInit", &SandPanel::FiveGuideInit);
}

}  // namespace game
