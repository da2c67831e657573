#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The milestone list: one row per milestone, built once, the first on top; reached rows marked,
// the bar filled to the points and the list centred on the next milestone.
class ArchaeologyProgressPanel : public BasePanel {
public:
    static constexpr const char* kName = "ArchaeologyProgressPanel";

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* Item = nullptr;
    int Level = -1;

    static const PartTable<ArchaeologyProgressPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void SetLanguageInit();
    void RectInit();
    void ProgressInit();
    void ContentInit();
    void ItemInit(engine::Node* row, int index) const;
    void SetContentPosition();
};

}  // namespace game
