#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

struct PuzzleFinishRow;

// The panel a failed level attempt opens. In continue mode the attempt goes on for a video or
// 10 diamonds; in final mode only the puzzle's way out is offered. Closing gives up.
class PuzzleFinishPanel : public BasePanel {
public:
    static constexpr int kPrice = 10;
    static constexpr int kTitleRow = 66;
    static constexpr int kVideoRow = 14;
    static constexpr int kFinalButtonRow = 843;  // these two without a member
    static constexpr int kContinueButtonRow = 482;
    static constexpr int kFinalDescRow = 845;
    static constexpr int kContinueDescRow = 480;
    static constexpr float kContinueX = 157;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BlueText = nullptr;
    engine::Text* GreenText = nullptr;
    engine::Node* BlueBtn = nullptr;
    engine::Node* GreenBtn = nullptr;
    bool IsFinish = true;

    static const PartTable<PuzzleFinishPanel>& Parts();
    void AwakeInit() override;
    void SetLanguageInit();
    void Init(const std::any& data) override;
    void OnClickedVideoBtn();
    void OnClickedRevertBtn();
    void OnClickedHideBtn();

private:
    void Close();

    const PuzzleFinishRow* member_ = nullptr;
};

}  // namespace game
