/*
 * Fills the card from three sources: the event button's text for the countdown, MagicEvent's data
 * for progress, and the board panel for the tip. Awake binds the parts and the tap; Init then
 * writes to those parts and leaves a hook with the board panel, through which later tip changes
 * arrive. The card computes no time of its own, so UpdateTime has to be called again whenever the
 * button's text changes.
 */
#include "events/magic/MagicTaskItem.h"

#include <algorithm>
#include <string>

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/TaskMgr.h"
#include "core/data/MagicData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/WorldFind.h"
#include "events/common/EventSkeleton.h"
#include "events/common/EventStripCard.h"
#include "events/magic/MagicEvent.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<MagicTaskItem>& MagicTaskItem::Parts() {
    using C = MagicTaskItem;
    static const PartTable<C> table(
        "MagicTaskItem",
        {ComponentPart<engine::Text>("ProgressText", &C::ProgressText, PartKind::Text),
         ComponentPart<engine::Text>("TimeText", &C::TimeText, PartKind::Text),
         ComponentPart<engine::Image>("Progress", &C::Progress, PartKind::Image), NodePart("Tip", &C::Tip),
         PathPart<C>("Role", PartKind::Node)});
    return table;
}

MagicTaskItem* MagicTaskItem::Find() { return engine::FindInWorld<MagicTaskItem>(); }

void MagicTaskItem::Awake() {
    Parts().Bind(*this, *node());
    Role = EventSkeleton::On(node()->Find("Role"), MagicEvent::kCard, MagicEvent::kCard);
    if (Role && Role->HasAnimation("stand")) Role->SetAnimation(0, "stand", true);
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void MagicTaskItem::Init() {
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) {
        // The board keeps this hook and may call it after the card is gone, so it holds a handle
        // and not the bare pointer.
        const engine::Handle<MagicTaskItem> held = handle<MagicTaskItem>();
        board->eventHooks.Widget(MagicRules::kActivity).checkTipStatus = [held](bool on) {
            if (MagicTaskItem* card = held.get()) card->CheckTipStatus(on);
        };
        // Comes after the hook is set, so that a tip change raised by this check can reach the
        // card.
        board->CheckMagicCheckerboard(CheckerboardTasks::GetCheckerboardItemCount(*board));
    }
    UpdateTime();
    ProgressInit();
}

void MagicTaskItem::UpdateTime() {
    // The card's countdown has no blank after the clock.
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(MagicRules::kActivity) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0>" + (button ? button->text() : std::string()));
    // The card follows the event button: hidden with it, and hidden too when there is no HUD.
    node()->SetActive(hud && hud->eventButtons().IsShown(MagicRules::kActivity));
}

void MagicTaskItem::ProgressInit() {
    const int done = static_cast<int>(MagicEvent::Data().Complete.size());
    NodeLookup::Write(ProgressText, std::to_string(done) + "/" + std::to_string(MagicRules::kCells));
    // The cast comes before the division, as whole-number division would give 0 until the board is
    // full. The cap holds the bar at 1.
    NodeLookup::Fill(Progress, std::min(1.0f, static_cast<float>(done) / MagicRules::kCells));
}

void MagicTaskItem::CheckTipStatus(bool on) { NodeLookup::Show(Tip, on); }

void MagicTaskItem::OnClickedBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowMagicPanel();
}

}  // namespace game
