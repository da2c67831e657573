/*
 * Drives a strip card from the row its derived class returns by Row(). Awake finds the nodes and
 * the click target, Init resets the icon and refreshes both the count and the time, and the two
 * update methods can then be called separately. AimOrderFlights hands the board callbacks that
 * lead back to this card's icon.
 */
#include "events/common/EventCountCard.h"

#include <algorithm>
#include <string>

#include "board/CheckerboardPanel.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kPulse = 0.15f;

}  // namespace

void EventCountCard::Awake() {
    const engine::Node& root = *node();
    const char* owner = Row().owner;
    TimeText = NodeLookup::TextAt(root, "TimeText", owner);
    const std::string badge = Row().badge;
    CountRed = NodeLookup::NodeAt(root, badge, owner);
    CountText = NodeLookup::TextAt(root, badge + "/CountText", owner);
    Icon = NodeLookup::NodeAt(root, "Icon", owner);
    // The progress nodes are looked up only for games that count by steps; for the others both
    // pointers stay null.
    if (Row().progress) {
        ProgressText = NodeLookup::TextAt(root, "ProgressText", owner);
        Progress = NodeLookup::At<engine::Image>(root, "Progress", owner);
    }
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void EventCountCard::Init() {
    if (Icon) {
        // A pulse may still be running; it has to stop before the scale is set, or it would
        // overwrite the reset.
        engine::Tweens::Kill(Icon);
        Icon->SetLocalScale({1, 1, 1});
    }
    UpdateProgress();
    UpdateTime();
}

void EventCountCard::UpdateTime() {
    EventStripCard::WriteTime(TimeText, Row().activity);
    const Interface* hud = Interface::getInstance();
    node()->SetActive(hud && hud->eventButtons().IsShown(Row().activity));
}

void EventCountCard::UpdateProgress() {
    const int count = Row().count ? Row().count() : 0;
    NodeLookup::Show(CountRed, count > 0);
    NodeLookup::Write(CountText, count);
    if (!Row().progress) return;
    // A goal of at least 1 keeps the division below defined. With goal 5 and step 7 the bar fills
    // to 1 and the text reads "5/5"; a negative step reads as 0.
    const int goal = std::max(1, Row().goal);
    const int step = std::max(0, Row().progress());
    NodeLookup::Fill(Progress, std::min(1.0f, static_cast<float>(step) / static_cast<float>(goal)));
    NodeLookup::Write(ProgressText, std::to_string(std::min(step, goal)) + "/" + std::to_string(goal));
}

void EventCountCard::OnClickedBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr && Row().open) Row().open(*mgr);
}

void EventCountCard::AimOrderFlights() {
    CheckerboardPanel* board = node()->GetComponentInParent<CheckerboardPanel>();
    if (!board) board = CheckerboardPanel::Find();
    if (!board) return;
    BoardEventWidget& widget = board->eventHooks.Widget(Row().activity);
    // The widget's callbacks hold a handle instead of `this`, so a call after the card is gone
    // returns a zero position or does nothing.
    const engine::Handle<EventCountCard> held = handle<EventCountCard>();
    widget.iconPosition = [held] {
        const EventCountCard* card = held.get();
        return card ? card->GetIconPosition() : engine::Vec3{};
    };
    widget.iconAnimation = [held] {
        if (EventCountCard* card = held.get()) card->IconAnimation();
    };
}

engine::Vec3 EventCountCard::GetIconPosition() const { return Icon ? Icon->position() : node()->position(); }

void EventCountCard::IconAnimation() {
    if (!Icon) return;
    const engine::NodeHandle held = Icon->handle();
    // Swells for 0.15 s and shrinks for 0.15 s. The node is looked up again at each stage because
    // it may be destroyed between them.
    engine::Tweens::Scale(Icon, 1.1f, kPulse).OnComplete([held] {
        if (engine::Node* n = held.get()) engine::Tweens::Scale(n, 1.0f, kPulse).OnComplete([held] {
            if (engine::Node* done = held.get()) done->SetLocalScale({1, 1, 1});
        });
    });
}

}  // namespace game
