#include "events/common/EventCountCard.h"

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
    CountRed = NodeLookup::NodeAt(root, "CountRed", owner);
    CountText = NodeLookup::TextAt(root, "CountRed/CountText", owner);
    Icon = NodeLookup::NodeAt(root, "Icon", owner);
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void EventCountCard::Init() {
    if (Icon) {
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
}

void EventCountCard::OnClickedBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr && Row().open) Row().open(*mgr);
}

engine::Vec3 EventCountCard::GetIconPosition() const { return Icon ? Icon->position() : node()->position(); }

void EventCountCard::IconAnimation() {
    if (!Icon) return;
    const engine::NodeHandle held = Icon->handle();
    engine::Tweens::Scale(Icon, 1.1f, kPulse).OnComplete([held] {
        if (engine::Node* n = held.get()) engine::Tweens::Scale(n, 1.0f, kPulse).OnComplete([held] {
            if (engine::Node* done = held.get()) done->SetLocalScale({1, 1, 1});
        });
    });
}

}  // namespace game
