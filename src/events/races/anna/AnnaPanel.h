#pragma once

#include <any>
#include <vector>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The Anna ladder: every row's reward and claim button, the progress toward the next row and
// the play button to the board. After the end its close pays what was reached and not claimed.
class AnnaPanel : public TickingPanel {
public:
    static constexpr const char* kName = "AnnaPanel";
    static constexpr int kTitleRow = 409;
    static constexpr int kDescRow = 410;
    static constexpr int kBtnRow = 411;
    static constexpr int kOverRow = 344;
    static constexpr int kClaimRow = 17;
    static constexpr int kRewardTitleRow = 18;
    static constexpr int kGuideStep = 52;
    static constexpr float kBarWidth = 190;
    static constexpr float kBarHeight = 30;
    static constexpr float kLadder = 2030;
    static constexpr float kIconFit = 100;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* OverText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* TimeBg = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* ContentTop = nullptr;
    int Level = -1;

    static const PartTable<AnnaPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

    void OnClickedPlayBtn();
    void OnClickedGetBtn(int index);

private:
    void ProgressInit();
    void RowInit(int index);
    void GuidInit();
    void ClosePanel();
    engine::Node* Row(int index) const;
    std::vector<engine::Node*> rows_;
};

}  // namespace game
