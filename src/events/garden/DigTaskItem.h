#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct DigRow;

// The dig event's card on the board's order strip: the tools held (with a badge while there are
// any) and the top bar's countdown; it shows exactly while the top bar's button does.
class DigTaskItem : public engine::Behaviour {
public:
    explicit DigTaskItem(const DigRow& row) : row_(&row) {}

    engine::Node* Tip = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;

    // The row's card on the strip in the scene, or null.
    static DigTaskItem* Find(const DigRow& row);

    void Awake() override;
    void Init();
    void UpdateProgress();
    void UpdateTime();
    void OnClickedBtn();

private:
    const DigRow* row_;
};

}  // namespace game
