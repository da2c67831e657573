#include "events/common/PuzzleMapPanel.h"

#include "engine/Node.h"
#include "events/common/PuzzleLevelNode.h"

namespace game {

void PuzzleMapPanel::Update() {
    if (IsUpdate) CreateItem();
}

void PuzzleMapPanel::CreateItem() {
    bool complete = false;
    const bool grew = PuzzleLevelNode::Grow(PathParent(), PathItem(), PathLength(),
                                            [this](engine::Node* item, int index) { ItemInit(item, index); }, complete);
    if (grew && !complete) return;
    IsUpdate = false;
    if (complete) ContentInit();
}

void PuzzleMapPanel::StartCountDown() {
    StopCountDown();
    UpdateCall();
    countdown_ = StartRoutine(CountDown());
}

void PuzzleMapPanel::StopCountDown() {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
}

engine::Routine PuzzleMapPanel::CountDown() {
    while (true) {
        co_await engine::Seconds{1};
        UpdateCall();
    }
}

}  // namespace game
