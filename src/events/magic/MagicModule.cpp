/*
 * Enters the line board into the game's shared tables and hooks. Install queues two steps: one
 * registers the classes, adds the table rows and joins the strip card, the other connects each
 * canvas to the guide steps and the reward panel's data step. From then on the board is reached
 * through its activity or its panel names. The file also holds the checkerboard's tip check and
 * the canvas call that opens the reward panel.
 */
#include "events/magic/MagicModule.h"

#include <any>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "core/ConfigMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "events/common/GuideSteps.h"
#include "events/common/StripCardJoin.h"
#include "events/magic/MagicEvent.h"
#include "events/magic/MagicPanel.h"
#include "events/magic/MagicRegistry.h"
#include "events/magic/MagicRewardPanel.h"
#include "events/magic/MagicTaskItem.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// AddRows and Connect both use this list, so a step added here reaches the table and the canvas
// alike.
const GuideStep<MagicPanel> kGuideSteps[] = {{MagicEvent::kPanelGuideStep, "TwoGuideInit", &MagicPanel::TwoGuideInit}};


bool MagicItems(FeierPassInfo& s, const EntryRead& e) {
    // Positions 3 and 4 are read, so the entry needs at least five parameters; a shorter one
    // leaves the list as it was and still counts as read.
    if (e.params.Count() > 4) s.List = {ItemAt(e, 3), ItemAt(e, 4)};
    return true;
}

}  // namespace

void MagicModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        MagicRegistry::Register();
        AddRows();
        InitialiserRows::Add(Id(Activity::Magic), InitialiserRowOf(&EventSchedules::MagicData, &PlayerData::MagicData)
            .Price(2, &FeierPassInfo::PriceId, 3).Fill(MagicItems, 5));
        ConnectRoutes();
    });
    stage.AtScene(&Connect);
}

// Progress and limit name the same two values that MagicEvent::IsOver compares, so a change to how
// rounds end has to be made in both places.
void MagicModule::AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; the button hides once the last
    // round is done.
    EventRules::Add({.activity = MagicRules::kActivity, .name = "Magic", .setUp = 260,
                     .schedule = WindowOf<&EventSchedules::MagicData>, .record = FlagsOf<&PlayerData::MagicData>,
                     .startPopUp = {"MagicStartPanel", "MagicStartPanel"}, .end = EndKind::Silent,
                     .limitScope = LimitScope::Button, .progress = ProgressOf<&PlayerData::MagicData, &MagicData::Level>,
                     .limit = ConfigMgr::MagicMaxRound});
    EventButtonHandlers::Add(
        {.handler = "OnClickedMagicBtn", .activity = MagicRules::kActivity, .open = OpenPanel<&CanvasMgr::ShowMagicPanel>});
    EventOpeners::AddJump(MagicRules::kActivity, [](CanvasMgr& m) { m.ShowMagicPanel(); });
    AddGuideSteps<MagicPanel>(MagicEvent::kPanel, kGuideSteps);
    BoardEventHooks::AddUpdater(MagicRules::kActivity);
}

void MagicModule::ConnectRoutes() {
    static bool joined = false;
    // The exchange reads the flag and sets it in one step. A second join would wrap the strip's
    // check again and run the tip check twice per call.
    if (std::exchange(joined, true)) return;
    StripCardJoin::Join<MagicTaskItem>(MagicEvent::kCard, MagicRules::kActivity);
    // The strip passes the backpack too; the tip lights on the board's Normal pieces only.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    // The earlier check is moved into the new one before the slot is overwritten, and it runs
    // first, so checks joined before this one keep working. It may be empty.
    strip.checkTask = [before = std::move(strip.checkTask)](TaskMgr& at, const std::map<int, int>& counts) {
        if (before) before(at, counts);
        const CheckerboardPanel* board = at.board();
        if (board && at.EventCard<MagicTaskItem>(MagicEvent::kCard) && MagicEvent::IsShown())
            board->CheckMagicCheckerboard(CheckerboardTasks::GetCheckerboardItemCount(*board));
    };
}

void MagicModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<MagicPanel>(canvas, MagicEvent::kPanel, kGuideSteps);
    canvas.eventOpeners().SetStep(MagicEvent::kRewardPanel, [](BasePanel& panel, const std::any& args) {
        // The cast matches this exact tuple type and gives null for any other.
        // ShowMagicRewardPanel packs the same type, so the two must change together, or DataInit
        // is skipped without a message.
        const auto* cell = std::any_cast<std::tuple<std::vector<CommodityItem>, int>>(&args);
        if (auto* reward = dynamic_cast<MagicRewardPanel*>(&panel); reward && cell) reward->DataInit(std::get<0>(*cell), std::get<1>(*cell));
    });
}

}  // namespace game

namespace game {

// The tip lights while the board holds a piece of a line not completed yet.
void CheckerboardPanel::CheckMagicCheckerboard(const std::map<int, int>& counts) const {
    const BoardEventWidget* slot = eventHooks.FindWidget(MagicRules::kActivity);
    if (!slot || !slot->checkTipStatus) return;
    // The answer is passed on whether true or false, so the widget also hears when the last asked
    // piece has gone.
    slot->checkTipStatus(MagicRules::AnyAskedPieceHeld(RecordOf(Player().MagicData), counts));
}

// The reward list and the chosen row reach the panel through its second step.
void CanvasMgr::ShowMagicRewardPanel(std::vector<CommodityItem> list, int index, Callback call, bool isGray) {
    EventOpeners::Open(*this, "ShowMagicRewardPanel", isGray, std::move(call), std::make_tuple(std::move(list), index));
}

}  // namespace game
