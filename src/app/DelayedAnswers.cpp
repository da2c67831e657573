/*
 * Holds messages until their delay has passed on the unscaled clock, then sends them to their
 * receivers from Update.
 */
#include "app/DelayedAnswers.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Time.h"

namespace app {

void DelayedAnswers::Add(double delaySeconds, std::string receiver, std::string method, std::string text) {
    // A negative, infinite or NaN delay counts as zero, so the answer is due at the next Update.
    const double delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0;
    answers_.push_back({engine::Time::unscaledTimeAsDouble() + delay, std::move(receiver), std::move(method),
                        std::move(text)});
}

void DelayedAnswers::Update() {
    const double now = engine::Time::unscaledTimeAsDouble();
    // Taken out first: a receiver may ask the host again while its answer is delivered.
    const auto firstLater =
        std::stable_partition(answers_.begin(), answers_.end(), [now](const Answer& a) { return a.due <= now; });
    // The stable partition keeps the order of adding: answers due in the same Update go out in
    // that order, even if a later one had the shorter delay.
    std::vector<Answer> due(std::make_move_iterator(answers_.begin()), std::make_move_iterator(firstLater));
    answers_.erase(answers_.begin(), firstLater);
    for (const Answer& a : due) engine::Application::SendMessage(a.receiver, a.method, a.text);
}

}  // namespace app
