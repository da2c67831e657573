/*
 * Keeps the dig-down card's shovel count and countdown in step with the player's record and the
 * top bar. The static refreshers stop early when the main board is not showing, then look the card
 * up on the strip and update one of its two texts. The time update also decides whether the card
 * is visible, so Init runs both updates and the card starts in the right state. Awake has to bind
 * the texts before either update has anywhere to write.
 */
#include "events/archaeology/ArchaeologyTaskItem.h"

#include <string>

#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kActivity = Id(Activity::Archaeology);

bool BoardShows() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr && mgr->IsCheckerboardPanelStatus();
}

}  // namespace

// Looks the card up by node name on each call and keeps no pointer, so a missing strip, content
// node or card gives null and the refreshers do nothing.
ArchaeologyTaskItem* ArchaeologyTaskItem::Find() {
    const TaskMgr* strip = TaskMgr::Find();
    engine::Node* card = strip && strip->ContentSize ? strip->ContentSize->Find(kName) : nullptr;
    return card ? card->GetComponent<ArchaeologyTaskItem>() : nullptr;
}

void ArchaeologyTaskItem::RefreshCount() {
    if (!BoardShows()) return;
    if (ArchaeologyTaskItem* card = Find()) card->UpdateProgress();
}

void ArchaeologyTaskItem::RefreshTime() {
    if (!BoardShows()) return;
    if (ArchaeologyTaskItem* card = Find()) card->UpdateTime();
}

void ArchaeologyTaskItem::Awake() {
    const engine::Node& root = *node();
    TimeText = NodeLookup::TextAt(root, "TimeText", kName);
    CountText = NodeLookup::TextAt(root, "CountText", kName);
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void ArchaeologyTaskItem::Init() {
    UpdateProgress();
    UpdateTime();
}

void ArchaeologyTaskItem::UpdateProgress() { NodeLookup::Write(CountText, RecordOf(Player().ArchaeologyData).Count); }

// No blank after the clock sprite here, unlike the board's countdown.
void ArchaeologyTaskItem::UpdateTime() {
    // The time is copied from the top bar button's text, not worked out again: "02:15" there
    // becomes "<sprite=0>02:15" here. With no button text the sprite tag is written alone.
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(kActivity) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0>" + (button ? button->text() : std::string()));
    // With no Interface the card is hidden too.
    node()->SetActive(hud && hud->eventButtons().IsShown(kActivity));
}

void ArchaeologyTaskItem::OnClickedBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowArchaeologyPanel();
}

}  // namespace game
