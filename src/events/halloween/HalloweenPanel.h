#pragma once

#include <any>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class HalloweenItem;
struct HalloweenRow;

// The collection event's main panel: one card per item level, the countdown, the park preview,
// the pick button, and the event's guide. A complete level pays once per opening.
class HalloweenPanel : public TickingPanel {
public:
    static constexpr int kLevelRow = 640;
    static constexpr int kStartRow = 232;
    static constexpr int kPreviewGuide = 45;
    static constexpr int kStartGuide = 46;

    explicit HalloweenPanel(const HalloweenRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* PickText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* PreviewBtn = nullptr;
    engine::Node* PickBtn = nullptr;

    static const PartTable<HalloweenPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void CheckReward();
    void SetContentPosition();
    void LockAnimation();
    void CountInit();
    void GuideInit();
    void GuideTwoInit();
    void GuideThreeInit();
    void OnClickedPreviewBtn();
    void OnClickedStartBtn();
    void OnClickedPackBtn();
    void OnClickedCloseBtn() override;
    void ClosePanel();
    // The card of level `index`; null when there is none.
    HalloweenItem* Card(int index) const;

private:
    void ShowGuideAt(int step, engine::Node* target);
    const HalloweenRow* row_;
};

}  // namespace game
