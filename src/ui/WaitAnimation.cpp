#include "ui/WaitAnimation.h"

#include "engine/Log.h"

namespace game {

namespace {

WaitAnimation::TextSource& textSource() {
    static WaitAnimation::TextSource source;
    return source;
}

}  // namespace

void WaitAnimation::SetTextSource(TextSource source) { textSource() = std::move(source); }

void WaitAnimation::Start() {
    if (textSource()) Desc = textSource()(kMessageRow);
    else engine::Log::Debug("WaitAnimation: no language source; the dots show alone");
    // Started here only: once the object has been hidden the dots stay as they were.
    StartRoutine(Dots());
}

engine::Routine WaitAnimation::Dots() {
    for (size_t i = 0;; i = (i + 1) % points.size()) {
        if (engine::Text* text = contentText.get()) text->SetText(Desc + points[i]);
        co_await engine::Seconds{kStepTime};
    }
}

}  // namespace game
