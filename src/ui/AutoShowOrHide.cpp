#include "ui/AutoShowOrHide.h"

#include "engine/Time.h"

namespace game {

void AutoShowOrHide::Update() {
    engine::Node* target = obj.get();
    if (!IsUpdate || !target) return;
    accTime += engine::Time::deltaTime();
    const bool shown = target->activeInHierarchy();
    if (accTime >= (shown ? showTime : hideTime)) {
        target->SetActive(!shown);
        accTime = 0;
    }
}

}  // namespace game
