#include "events/pinball/PinballModule.h"

#include <utility>

#include "core/Activity.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/TaskMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRegistry.h"
#include "events/pinball/PinballRules.h"
#include "events/pinball/PinballTaskItem.h"
#include "events/common/StripCardJoin.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kCardName = "PinballTaskItem";

// A merge's ball flies from the merged piece to the card's ball icon.
void MergeBall(Piece& piece) {
    if (!piece.MergeInfo || !PinballEvent::MergeBall(piece.MergeInfo->ItemRandom)) return;
    TaskMgr* strip = TaskMgr::Find();
    const PinballTaskItem* card = PinballTaskItem::Find();
    if (!strip || !card || !card->Icon) return;
    strip->OxygenAnimation(strip->EffectPosition(piece.node()), strip->EffectPosition(card->Icon), PinballEvent::kBallSprite, 1);
}

}  // namespace

void PinballModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        PinballRegistry::Register();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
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
    GuideHooks& guide = canvas.guideHooks();
    guide.SetPanelOperation(PinballEvent::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* table = dynamic_cast<PinballPanel*>(&panel)) table->TwoGuideInit();
    });
    guide.SetPanelOperation(PinballEvent::kPanel, "FourGuideInit", [](BasePanel& panel) {
        if (auto* table = dynamic_cast<PinballPanel*>(&panel)) table->FourGuideInit();
    });
}

void PinballModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Pinball)).rows = [] { return PinballEvent::Configs().Rows(); };
}

}  // namespace game
