#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct MergeItemInfoExcelItem;

// The tooltip of an item in the information panel: its name, level, a fixed caption and the
// icons of what it produces, under the tapped entry.
class ToolInfo : public engine::Behaviour {
public:
    // The tooltip's parts, under its own node.
    static const PartTable<ToolInfo>& Parts();
    static constexpr float kHideSeconds = 0.15f;

    engine::Text* NameText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Arrow = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    const MergeItemInfoExcelItem* Info = nullptr;

    void Init(int itemId, engine::Vec3 p);
    void Hide();
    void SetLanuageText();

private:
    // The children are found on first use, as the tooltip may never have been active.
    void Bind();
    bool bound_ = false;
};

}  // namespace game
