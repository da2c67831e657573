#include "events/monopoly/MonopolyModule.h"

#include <utility>

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/StripRow.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyPassRewards.h"
#include "events/monopoly/MonopolyRegistry.h"
#include "events/monopoly/MonopolySupplementPanel.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventPanels.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/GuideClickTable.h"

namespace game {

// The supplement's form is its panel's second step.
void CanvasMgr::ShowMonopolySupplementPanel(std::vector<CommodityItem> list, int type, Callback call) {
    EventOpeners::Open(*this, "ShowMonopolySupplementPanel", std::move(list), std::move(call), type);
}

void MonopolyModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Monopoly), InitialiserRowOf(&EventSchedules::MonopolyData, &PlayerData::MonopolyData)
            .Price(2, &MonopolyInfo::PassPriceId, 3, "PassPriceId")
            .Price(3, &MonopolyInfo::Pack1PriceId, 1, "Pack1PriceId")
            .Price(4, &MonopolyInfo::Pack2PriceId, 13, "Pack2PriceId")
            .Price(5, &MonopolyInfo::Pack3PriceId, 9, "Pack3PriceId")
            .Price(6, &MonopolyInfo::Pack4PriceId, 3, "Pack4PriceId"));
    });
    stage.AtInstall([] {
        MonopolyRegistry::Register();
        AddRows();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    stage.AtDaily(&AddDailySteps);
}

void MonopolyModule::AddRows() {
    constexpr int kMonopoly = Id(Activity::Monopoly);
    // setUp keeps its slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = kMonopoly, .name = "Monopoly", .setUp = 130, .schedule = WindowOf<&EventSchedules::MonopolyData>,
                     .record = FlagsOf<&PlayerData::MonopolyData>, .start = StartKind::Elsewhere, .code = false,
                     .endPopUp = {"MonopolyRewardPanel", "MonopolyRewardPanel", PanelArg::Own}, .townGate = true,
                     .stage = StageRule::NoNotice, .stageField = &Interface::MonopolyStage});
    EventButtonHandlers::Add({.handler = "OnClickedMonopolyBtn", .activity = kMonopoly, .guideFirst = true,
                              .open = OpenPanel<&CanvasMgr::ShowMonopolyPanel>, .stage = &Interface::MonopolyStage,
                              .notice = OpenPanel<&CanvasMgr::ShowMonopolyNoticePanel>});
    EventOpeners::AddJump(kMonopoly, [](CanvasMgr& m) { m.ShowMonopolyPanel(); });
    GuideClickTable::AddPanelStep(64, MonopolyEvent::kPanel, "GuideTwoInit");
    BoardEventHooks::AddUpdater(kMonopoly);
    ConnectStrip();
    // The order cards' badge shows the dice the order rolls; they fly to the strip's button as it
    // is handed in.
    const auto dice = [](const TaskItemInfoExcelItem* order) { return order ? order->Candy + 1 : 0; };
    TaskItemMgr::AddBadge({.node = MonopolyEvent::kBadge, .place = 50,
                           .text = [dice](const TaskItemInfoExcelItem* order) { return "+" + std::to_string(dice(order)); },
                           .handedIn = [dice](TaskMgr& strip, const engine::Node& badge, const TaskItemInfoExcelItem* order) {
                               if (const engine::Node* icon = badge.Find("icon")) strip.ButtonFlight(Id(Activity::Monopoly), strip.EffectPosition(icon), dice(order));
                           }});
    // The snowballs and sieves a reward pays go to the board's own counts.
    RewardDispatcher::AddCounter(CommodityType::Snowball, [](PlayerData& p) { return &RecordOf(p.MonopolyData).Snowball; });
    RewardDispatcher::AddCounter(CommodityType::Sieve, [](PlayerData& p) { return &RecordOf(p.MonopolyData).Sieve; });
    // The order's candy and one more roll the dice.
    EventFeeds::Add({.activity = kMonopoly, .place = 60,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.candy + 1; }});
}

// The strip's dice button stands among its buttons and ticks with its board; the installed hooks
// outlive a scene, so it joins them once.
void MonopolyModule::ConnectStrip() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    StripRow::AddButton("MonopolyBtn");
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    // The dice land just under the button's middle.
    strip.buttonFlights[Id(Activity::Monopoly)] = [](TaskMgr& s, engine::Vec3 from, int count) {
        constexpr float kDiceDrop = 100;
        if (s.MonopolyBtn) s.OxygenAnimation(from, s.EffectPosition(s.MonopolyBtn) - engine::Vec3{0, kDiceDrop, 0}, "icon/sieve_icon", count);
    };
    strip.bound = [before = strip.bound](TaskMgr& bound, CheckerboardPanel& board) {
        if (before) before(bound, board);
        board.eventHooks.Widget(Id(Activity::Monopoly)).update = [held = bound.handle<TaskMgr>()] {
            if (TaskMgr* s = held.get()) s->MonopolyInit();
        };
    };
}

void MonopolyModule::Connect(CanvasMgr& canvas) {
    UtilTools::getInstance().eventFeeds.For(Id(Activity::Monopoly)).order = [](int count) {
        MonopolyEvent::UpdateMonopolyData(count);
    };
    // Other events' badges keep whatever answer was installed before.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.shown = [before = strip.shown](const std::string& name) {
        if (name == MonopolyEvent::kBadge) return MonopolyEvent::IsRunning();
        return before && before(name);
    };
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    canvas.SetPendingCheck("CheckMonopoly", [held] {
        if (CanvasMgr* mgr = held.get()) MonopolyEvent::CheckMonopoly(*mgr);
    });
    canvas.eventCalls(Id(Activity::Monopoly)).panelStatus = [held] {
        if (const CanvasMgr* mgr = held.get()) MonopolyEvent::CheckMonopolyPanelStatus(*mgr);
    };
    canvas.guideHooks().SetPanelOperation(MonopolyEvent::kPanel, "GuideTwoInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<MonopolyPanel*>(&panel)) board->GuideTwoInit();
    });
    canvas.eventOpeners().SetStep(MonopolySupplementPanel::kName, [](BasePanel& panel, const std::any& args) {
        const int* type = std::any_cast<int>(&args);
        if (auto* popUp = dynamic_cast<MonopolySupplementPanel*>(&panel); popUp && type) popUp->DataInit(*type);
    });
}

void MonopolyModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(Id(Activity::Monopoly));
    events.payout = &PayPass;
    events.openPopUp = [held = hud.handle<Interface>()](CanvasMgr& mgr, const char* panel, bool, bool) {
        if (Interface* bar = held.get()) PayDice(*bar, mgr, panel);
    };
}

void MonopolyModule::PayPass() {
    MonopolyPassRewards::PaidAtEnd() = MonopolyPassRewards::PayOwed(MonopolyConfigs::Shipped().Vip, RecordOf(Player().MonopolyData));
}

// Every die left at the end becomes one gold, and the reached pass rewards are paid. IsEnd is
// cleared (before the pop-up opens), both paid and the state saved in one step, so a kill before
// this leaves the end to queue again and a kill after it cannot pay twice; the panels that
// follow only show them.
void MonopolyModule::PayDice(Interface& hud, CanvasMgr& mgr, const std::string& rewardPanel) {
    PayPass();
    const int dice = RecordOf(Player().MonopolyData).Sieve;
    if (dice < 1) {
        PlayerDataManager::Save();
        return EventPanels::Show(mgr, rewardPanel);
    }
    hud.ChangeGold(dice, true, false, false, true);
    PlayerDataManager::Save();
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    mgr.ShowMonopolySupplementPanel({CommodityItem{CommodityType::Gold, 0, dice}}, kSupplementForm, [held, rewardPanel] {
        if (CanvasMgr* m = held.get()) EventPanels::Show(*m, rewardPanel);
    });
}

void MonopolyModule::AddDailySteps(CanvasMgr&, DailyReset::Steps& steps) {
    steps.events[Id(Activity::Monopoly)] = [] { RecordOf(Player().MonopolyData).VideoCount = 0; };
}

}  // namespace game
