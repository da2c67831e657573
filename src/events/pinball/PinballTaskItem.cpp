#include "events/pinball/PinballTaskItem.h"

#include <string>

#include "core/Activity.h"
#include "core/data/PinballData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballRules.h"
#include "events/common/EventStripCard.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kPulse = 0.15f;

}  // namespace

PinballTaskItem* PinballTaskItem::Find() {
    return engine::FindInWorld<PinballTaskItem>();
}

void PinballTaskItem::Awake() {
    const engine::Node& root = *node();
    constexpr const char* kOwner = "PinballTaskItem";
    TimeText = NodeLookup::TextAt(root, "TimeText", kOwner);
    CountRed = NodeLookup::NodeAt(root, "CountRed", kOwner);
    CountText = NodeLookup::TextAt(root, "CountRed/CountText", kOwner);
    Icon = NodeLookup::NodeAt(root, "Icon", kOwner);
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void PinballTaskItem::Init() {
    if (Icon) {
        engine::Tweens::Kill(Icon);
        Icon->SetLocalScale({1, 1, 1});
    }
    UpdateProgress();
    UpdateTime();
}

void PinballTaskItem::UpdateTime() {
    EventStripCard::WriteTime(TimeText, Id(Activity::Pinball));
    node()->SetActive(PinballEvent::IsShown());
}

void PinballTaskItem::UpdateProgress() {
    const int count = PinballEvent::Data().Count;
    NodeLookup::Show(CountRed, count > 0);
    NodeLookup::Write(CountText, count);
}

void PinballTaskItem::OnClickedBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowPinballPanel();
}

engine::Vec3 PinballTaskItem::GetIconPosition() const { return Icon ? Icon->position() : node()->position(); }

void PinballTaskItem::IconAnimation() {
    if (!Icon) return;
    const engine::NodeHandle held = Icon->handle();
    engine::Tweens::Scale(Icon, 1.1f, kPulse).OnComplete([held] {
        if (engine::Node* n = held.get()) engine::Tweens::Scale(n, 1.0f, kPulse).OnComplete([held] {
            if (engine::Node* done = held.get()) done->SetLocalScale({1, 1, 1});
        });
    });
}

}  // namespace game
