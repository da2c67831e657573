#pragma once

#include <any>
#include <map>

#include "engine/Math.h"
#include "events/magic/MagicRules.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class MagicItem;

// The line board: 25 cells behind two curtains until the player opens the board, the round and
// progress, the countdown, and the animations after a hand-in (done mark, line marks, coin and
// energy flights) and after the 25th (the finish wave, the next board behind the curtains).
class MagicPanel : public TickingPanel {
public:
    static constexpr int kTitleRow = 708;
    static constexpr int kBtnRow = 232;
    static constexpr int kBtnDescRow = 676;
    static constexpr int kRoundRow = 677;
    static constexpr float kBarWidth = 474;
    static constexpr float kBarHeight = 28;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* BtnDescText = nullptr;
    engine::Text* PackTimeText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* LeftCurtain = nullptr;
    engine::Node* RightCurtain = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* PackTip = nullptr;

    std::map<int, int> PieceItems;
    MagicRules::Lines AnimationList{0, 0, 0, 0};
    int AnimationIndex = -1;
    bool IsFinishLineAnimationCount = false;
    int FinishCount = 0;

    static const PartTable<MagicPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    void RefreshPieceItems();
    // The counts again, and every cell that showed ready takes its status view again.
    void RefreshCells();
    const std::map<int, int>& GetPieceItems() const { return PieceItems; }
    MagicItem* Cell(int index) const;
    void ShowRewardPanel(int index, bool isGray);
    void StartAnimation();
    void FinishAnimationFinish();
    void TwoGuideInit();
    // The last item has landed on a newly opened board.
    void BoardOpened();
    void ThreeGuideInit();
    void PackTipInit();
    void OnClickedUnlockBtn();
    void OnClickedStartBtn();
    void OnClickedPackBtn();
    void OnClickedDemandBtn();
    void ClosePanel();

private:
    void ProgressInit();
    void RoundText();
    void ContentInit();
    void Curtains(float scale);
    void CloseCurtains();
    void GuideInit();
    void CheckGuide();
    void LineAnimation();
    void LineAnimationFinish();
    void FinishAnimation();
    void FlyIcons(int cell, int type, int count) const;
    void ShowGuide(int step);
    engine::Vec3 TalkUnderPanel() const;

    // The cell step was confirmed over a covered board and waits for its items to land.
    bool cellStepDue_ = false;
};

}  // namespace game
