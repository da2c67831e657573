#pragma once

#include <vector>

#include "net/QuestionData.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class QuestionItem;

// The frequently asked questions as collapsible groups, asked of the server once per run.
class QuestionPanel : public BasePanel {
public:
    static constexpr const char* kName = "QuestionPanel";
    static constexpr float kMoveSeconds = 0.2f;

    engine::Node* RectContent = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    std::vector<QuestionData> List;
    std::vector<float> ExpandList;

    static const PartTable<QuestionPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void Refresh();
    void ContentInit();
    void SetContentRect();
    void SetExpandList(int index, float height);
    void ExpandRecoverAnimation(int index);
    void OnClickedJumpBtn();
    // The canvas height the layout works in.
    float CanvasHeight() const;
    QuestionItem* Row(int index) const;

private:
    float MinHeight() const;
};

}  // namespace game
