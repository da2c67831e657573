#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
}

namespace game {

struct MergeItemInfoExcelItem;

// The tooltip of a box in the information panel: the icons and levels of what it holds,
// under the chosen entry.
class BoxInfo : public engine::Behaviour {
public:
    engine::Node* Arrow = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    const MergeItemInfoExcelItem* Info = nullptr;

    static const PartTable<BoxInfo>& Parts();
    void Init(int itemId, engine::Vec3 p);
    // Moves an open tooltip and its arrow to a new entry.
    void ArrowInit(engine::Vec3 p);

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace game
