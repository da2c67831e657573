#include "store/TickingPanel.h"

namespace game {

void TickingPanel::StartCountDown() {
    StopCountDown();
    UpdateCall();
    countDown_ = StartRoutine(CountDown());
}

void TickingPanel::StopCountDown() {
    if (countDown_) StopRoutine(countDown_);
    countDown_ = {};
}

engine::Routine TickingPanel::CountDown() {
    while (true) {
        co_await engine::Seconds{1};
        UpdateCall();
    }
}

}  // namespace game
