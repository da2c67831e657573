#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

struct ChristmasTreeData;

// One tree picture of the panel: a decoration per milestone, shown once received, and the empty
// place shown until then. Its children "Display<i>" and "Conceal<i>" are found by index.
class ChristmasTree : public engine::Behaviour {
public:
    int Index = 0;
    std::vector<engine::Node*> Display;
    std::vector<engine::Node*> Conceal;

    void Awake() override;
    void Init(const ChristmasTreeData& data);
    void NodeInit(const ChristmasTreeData& data);
    // Decoration i animates in; its empty place goes.
    void AnimationInit(int i);
    // The completed event: only the last tree shows, fully decorated.
    void Complete(int lastIndex);

private:
    void Find();
};

}  // namespace game
