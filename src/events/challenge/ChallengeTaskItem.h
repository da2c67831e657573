#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

// The Challenge button on the main board, where the board's gold lands; it shows while the
// top bar's Challenge button does.
class ChallengeTaskItem : public engine::Behaviour {
public:
    engine::Node* Icon = nullptr;

    void Awake() override;
    void Init(int status);
    void OnClickedChallengeBtn();
};

}  // namespace game
