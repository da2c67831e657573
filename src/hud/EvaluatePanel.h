#pragma once

#include <array>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The rating prompt after a level-up: one to five stars; a high rating goes to the store
// page, a low one to the feedback form.
class EvaluatePanel : public BasePanel {
public:
    static constexpr int kStars = 5;
    static constexpr int kRated = -9999;  // the prompt never comes back

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Role = nullptr;
    int Count = 0;

    static const PartTable<EvaluatePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedStarBtn(int star);
    void OnClickedEvaluateBtn();
    void OnClickedCloseBtn() override;

    bool StarShown(int star) const;

private:
    void ClosePanel();

    std::array<engine::Node*, kStars> marks_{};
};

}  // namespace game
