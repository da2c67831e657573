#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

// A countdown in whole seconds: each second it reports the span left, and at the end it
// reports completion. Times are seconds.
class TimetableItem {
public:
    using PerAction = std::function<void(double timeLeft)>;
    using CompleteAction = std::function<void()>;

    TimetableItem(engine::Behaviour* owner, double timeSpan, PerAction perAct, CompleteAction completeAct);

    // One frame's time; true once the span has run out.
    bool Advance(float dt);
    // Takes `seconds` off at once; true once the span has run out.
    bool SkipTime(float seconds);

    bool OwnedBy(const engine::Behaviour* owner) const;
    double timeSpan() const { return timeSpan_; }

private:
    bool Report();

    engine::Handle<engine::Behaviour> owner_;
    double timeSpan_;
    float m_accuTime = 0;
    PerAction perAct_;
    CompleteAction completeAct_;
};

}  // namespace game
