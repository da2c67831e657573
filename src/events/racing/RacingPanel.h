#pragma once

#include <any>
#include <vector>

#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The road: both cars, a bubble with the asked item at each checkpoint, the podium with its two
// reward boxes and the countdown. After a hand-in the player's car drives one checkpoint on, and
// at the last one the race finishes here.
class RacingPanel : public TickingPanel {
public:
    static constexpr int kTitleRow = 734;
    static constexpr int kDescRow = 738;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* LeftContent = nullptr;
    engine::Node* RightContent = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* ProgressContent = nullptr;
    engine::Node* ProgressItem = nullptr;
    engine::Node* Car1 = nullptr;
    engine::Node* Car2 = nullptr;
    engine::Node* Base = nullptr;
    engine::Node* Reward = nullptr;
    engine::Image* HeadIcon = nullptr;
    engine::Image* AiHeadIcon = nullptr;
    engine::Node* CloseBtn = nullptr;

    int Level = 0;    // the checkpoint the player's car is drawn at
    int AiLevel = 0;  // the rival's

    static const PartTable<RacingPanel>& Parts();

    // The road's geometry for n rounds: checkpoint heights, bubble and car places per lane, and
    // the scale that makes the far end smaller.
    static float GetPositionY(int rounds, int checkpoint);
    static engine::Vec3 GetPosition(int rounds, int checkpoint, bool left);
    static engine::Vec3 GetCarPosition(int rounds, int checkpoint, bool left);
    static float Scale(int rounds, int checkpoint);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedBoxBtn(int index);
    void OnClickedRewardBtn();
    void OnClickedCloseBtn() override;
    void ClosePanel();
    void FinishRound();
    void TwoGuideInit();
    void ThreeGuideInit();
    void FourGuideInit();
    void FiveGuideInit();

private:
    void OnClickedFirstBox() { OnClickedBoxBtn(0); }
    void OnClickedSecondBox() { OnClickedBoxBtn(1); }
    void Markers(int rounds) const;
    void Bubbles(int rounds);
    void Podium(bool leads) const;
    void PlaceCars(int rounds);
    void CheckFinish();
    void StartAnimation();
    void PopBubble(engine::Node* bubble);
    void FlyCoins() const;
    void RewardInit(int index);
    void HideRewardAnimation(bool immediately);
    void ShowGuide(int step, engine::Vec2 size, engine::Vec2 position, engine::Node* lifted = nullptr);
};

}  // namespace game
