#include "store/season/SeasonModule.h"

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "board/StripRow.h"
#include "board/TaskMgr.h"
#include "core/GuideFlagRows.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "store/season/FeierPassEvents.h"
#include "store/season/FeierPassInfoPanel.h"
#include "store/season/FeierPassRules.h"
#include "store/season/FeierPassTaskItem.h"
#include "store/season/SeasonRegistry.h"
#include "store/season/SignPanel.h"
#include "store/season/SignRules.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "core/data/PieceType.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

// The season pass reads its code from position 3, so both items are there.
bool FeierPassItems(FeierPassInfo& s, const EntryRead& e) {
    s.List = {ItemAt(e, 1), ItemAt(e, 2)};
    return true;
}

}  // namespace

void SeasonModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::FeierPass), InitialiserRowOf(&EventSchedules::FeierPassData, &PlayerData::FeierPassData)
            .CodeAt(3).Price(4, &FeierPassInfo::PriceId, 3).Fill(FeierPassItems));
    });
    stage.AtInstall([] {
        SeasonRegistry::Register();
        AddRows();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    stage.AtDaily(&AddDailySteps);
}

void SeasonModule::AddRows() {
    constexpr int kPass = Id(Activity::FeierPass);
    // First in the top bar's fixed set-up order; the pending checks start it.
    EventRules::Add({.activity = kPass, .name = "FeierPass", .setUp = 10, .schedule = WindowOf<&EventSchedules::FeierPassData>,
                     .record = FlagsOf<&PlayerData::FeierPassData>, .start = StartKind::Elsewhere, .code = false,
                     .endPopUp = {"FeierPassRewardPanel", "FeierPassRewardPanel", PanelArg::NotVip},
                     .leftColumn = true, .shortText = true,
                     .panelFlag = [](PlayerData& p) { return !RecordOf(p.FeierPassData).IsVip; }});
    EventButtonHandlers::Add({.handler = "OnClickedFeierPassBtn", .activity = kPass, .guideFirst = true,
                              .open = OpenPanel<&CanvasMgr::ShowFeierPassPanel>});
    EventOpeners::AddJump(kPass, [](CanvasMgr& m) { m.ShowFeierPassPanel(); });
    // The runner opens the information panel plainly, as the pass panel does.
    EventOpeners::AddRunnerOpener(FeierPassInfoPanel::kName, {.open = [](CanvasMgr& m) { m.ShowPlainPanel(FeierPassInfoPanel::kName); }});
    BoardEventHooks::AddUpdater(kPass);
    // The pass's card, as the strip's asset names it, stands between the strip's buttons and the
    // orders.
    StripRow::AddCard("FeierPass");
    GuideFlagRows::Add(kPass, GuideFlagOf<&PlayerData::FeierPassData>(&UserOperateData::feierpass));
    // A collected watering can's icons fly to the pass's card as the pass item.
    RewardFlights::AddCardFlight(static_cast<int>(PieceType::WateringCan), kPass, FeierPassRules::kPassItem);
}

void SeasonModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    canvas.SetPendingCheck("CheckFeierPass", [held] {
        if (CanvasMgr* mgr = held.get()) FeierPassEvents::CheckFeierPass(*mgr);
    });
    if (auto* flights = canvas.node()->GetComponent<RewardFlights>())
        flights->targets().CardPosition[Id(Activity::FeierPass)] = [] {
            const FeierPassTaskItem* card = FeierPassTaskItem::Find();
            return card ? card->GetPosition() : engine::Vec3{};
        };
    InstallBoardHooks();
}

// The board's and the strip's hooks live for the process, so they are chained once; other
// events' answers stay as they were installed.
void SeasonModule::InstallBoardHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        FeierPassTaskItem::InitOnBoard();
    };
    CheckerboardHooks& board = CheckerboardPanel::InstalledHooks();
    board.eventDropAllowed = [before = board.eventDropAllowed](int itemId) {
        if (itemId == FeierPassRules::kPassItem) return FeierPassEvents::DropAllowed();
        return before && before(itemId);
    };
    PieceTapHooks::Handlers& tap = PieceTapAction::InstalledHooks().For(Id(Activity::FeierPass));
    tap.collected = [](int count) { FeierPassEvents::CollectPoints(count); };
    tap.landed = [](int) { FeierPassEvents::PointsLanded(); };
    tap.ownPiece = static_cast<int>(PieceType::WateringCan);
}

void SeasonModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::FeierPass)).finish = [] { FeierPassEvents::FeierPieceDestory(); };
}

// The roll runs every second, before the day's own renewals; it queues the sign-in when it may
// open itself.
void SeasonModule::AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps) {
    CanvasMgr* mgr = &canvas;
    steps.refreshSignData = [mgr](int64_t day) {
        PlayerData& player = Player();
        SignData& sign = RecordOf(player.SignData);
        SignRules::Roll(sign, day);
        if (SignRules::TakePop(sign, player.Level)) mgr->InsertBulletBox(SignPanel::kName, [mgr] { mgr->ShowSignPanel(); });
    };
}

}  // namespace game
