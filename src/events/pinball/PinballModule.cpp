#include "events/pinball/PinballModule.h"

#include <utility>

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/TaskMgr.h"
#include "core/InitialiserRows.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/RecordOf.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRegistry.h"
#include "events/pinball/PinballRules.h"
#include "events/pinball/PinballTaskItem.h"
#include "events/common/GuideSteps.h"
#include "events/common/StripCardJoin.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

constexpr const char* kCardName = "PinballTaskItem";

const GuideStep<PinballPanel> kGuideSteps[] = {
    {174, "TwoGuideInit", &PinballPanel::TwoGuideInit},
    {176, "FourGuideInit", &PinballPanel::FourGuideInit},
};

// A merge's ball flies from the merged piece to the card's ball icon.
void MergeBall(Piece& piece) {
    if (!piece.MergeInfo || !PinballEvent::MergeBall(piece.MergeInfo->ItemRandom)) return;
    TaskMgr* strip = TaskMgr::Find();
    const PinballTaskItem* card = PinballTaskItem::Find();
    if (!strip || !card || !card->Icon) return;
    strip->OxygenAnimation(strip->EffectPosition(piece.node()), strip->EffectPosition(card->Icon), PinballEvent::kBallSprite, 1);
}

// The track's rewards taken so far, which the top bar's gate counts against the configured rows.
int TrackDone(PlayerData& player) { return static_cast<int>(RecordOf(player.PinballData).Get.size()); }

}  // namespace

void PinballModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        PinballRegistry::Register();
        InitialiserRows::Add(Id(Activity::Pinball), InitialiserRowOf(&EventSchedules::PinballData, &PlayerData::PinballData)
            .Prices(2, {1, 13, 9, 3}));
        AddRows();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void PinballModule::AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; the track's end ends it.
    EventRules::Add({.activity = Id(Activity::Pinball), .name = "Pinball", .setUp = 410,
                     .schedule = WindowOf<&EventSchedules::PinballData>, .record = FlagsOf<&PlayerData::PinballData>,
                     .startPopUp = {"PinballStartPanel", "PinballStartPanel", PanelArg::True}, .end = EndKind::Payout,
                     .endPopUp = {"PinballStartPanel", "PinballStartPanel", PanelArg::False}, .limitScope = LimitScope::Button,
                     .progress = TrackDone, .rows = Id(Activity::Pinball), .endAtLimit = true});
    EventButtonHandlers::Add(
        {.handler = "OnClickedPinballBtn", .activity = Id(Activity::Pinball), .open = OpenPanel<&CanvasMgr::ShowPinballPanel>});
    EventOpeners::AddJump(Id(Activity::Pinball), [](CanvasMgr& m) { m.ShowPinballPanel(); });
    AddGuideSteps<PinballPanel>(PinballEvent::kPanel, kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Pinball));
    // The balls a reward pays go to the table's count.
    RewardDispatcher::AddCounter(CommodityType::Pinball, [](PlayerData& p) { return &RecordOf(p.PinballData).Count; });
    UtilTools::AddRewardIcon(CommodityType::Pinball, "icon/pinball_icon");
}

void PinballModule::ConnectRoutes() {
    // The installed hooks outlive a scene, so the table joins them once.
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    CheckerboardHooks& board = CheckerboardPanel::InstalledHooks();
    board.levelUpEvents = [before = board.levelUpEvents](Piece& piece) {
        if (before) before(piece);
        MergeBall(piece);
    };
    // The card sits on the strip beside the chest; it is made with the first strip and kept.
    StripCardJoin::Join<PinballTaskItem>(kCardName, Id(Activity::Pinball));
}

void PinballModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<PinballPanel>(canvas, PinballEvent::kPanel, kGuideSteps);
}

void PinballModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Pinball)).rows = [] { return PinballEvent::Configs().Rows(); };
}

}  // namespace game
