#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The race's announcement when the last mission is reached, with the next update's date.
class PeakStartPanel : public BasePanel {
public:
    static constexpr const char* kName = "PeakStartPanel";
    static constexpr int kTitleRow = 620;
    static constexpr int kBtnRow = 11;
    static constexpr int kDescRow = 10906;  // the race is open, and when it ends

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Role = nullptr;

    static const PartTable<PeakStartPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
};

// The race explained on its first start; its close opens the ranking.
class PeakNoticePanel : public BasePanel {
public:
    static constexpr const char* kName = "PeakNoticePanel";
    static constexpr int kTitleRow = 612;
    static constexpr int kDescRows[] = {377, 613, 614, 615};
    static constexpr int kBtnRow = 46;

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Desc4Text = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Role = nullptr;

    static const PartTable<PeakNoticePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
};

}  // namespace game
