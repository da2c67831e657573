/*
 * Turns frame time into whole-second ticks: Advance and SkipTime both shorten the span and end in
 * Report, whose result tells the caller that the countdown is over.
 */
#include "core/TimetableItem.h"

#include "core/TimetableMgr.h"
#include "engine/SafeCall.h"

namespace game {

TimetableItem::TimetableItem(engine::Behaviour* owner, double timeSpan, PerAction perAct, CompleteAction completeAct)
    : owner_(owner ? owner->handle<engine::Behaviour>() : engine::Handle<engine::Behaviour>()),
      timeSpan_(timeSpan),
      perAct_(std::move(perAct)),
      completeAct_(std::move(completeAct)) {}

bool TimetableItem::Advance(float dt) {
    m_accuTime += dt;
    if (m_accuTime < TimetableMgr::ONE_SECOND) return false;
    m_accuTime = 0;  // the part past the whole second is dropped
    timeSpan_ -= 1;
    return Report();
}

bool TimetableItem::SkipTime(float seconds) {
    timeSpan_ -= seconds;
    return Report();
}

bool TimetableItem::OwnedBy(const engine::Behaviour* owner) const { return owner && owner_.get() == owner; }

bool TimetableItem::Report() {
    if (perAct_) engine::SafeCall("countdown tick", [this] { perAct_(timeSpan_); });
    // A span of 2.5 reports 1.5, 0.5 and -0.5 and ends on that third tick, as the test is for zero
    // or below.
    if (timeSpan_ > 0) return false;
    if (completeAct_) engine::SafeCall("countdown end", completeAct_);
    return true;
}

}  // namespace game
