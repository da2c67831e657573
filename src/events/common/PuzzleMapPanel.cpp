/*
 * Makes one PuzzleLevelNode::Grow call per Update while IsUpdate is set, and ties UpdateCall to
 * the shared countdown.
 */
#include "events/common/PuzzleMapPanel.h"

#include "engine/Node.h"
#include "events/common/PuzzleLevelNode.h"
#include "ui/Countdown.h"

namespace game {

void PuzzleMapPanel::Update() {
    if (IsUpdate) CreateItem();
}

void PuzzleMapPanel::CreateItem() {
    bool complete = false;
    const bool grew = PuzzleLevelNode::Grow(PathParent(), PathItem(), PathLength(),
                                            [this](engine::Node* item, int index) { ItemInit(item, index); }, complete);
    if (grew && !complete) return;
    // Growth also stops when Grow had nothing to add. The flag drops before ContentInit, so that
    // call sees growth as finished.
    IsUpdate = false;
    if (complete) ContentInit();
}

void PuzzleMapPanel::StartCountDown() {
    Countdown::StartOn(*this, [this] { UpdateCall(); });
}

void PuzzleMapPanel::StopCountDown() { Countdown::StopOn(*this); }

}  // namespace game
