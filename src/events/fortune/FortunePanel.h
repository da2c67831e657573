#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "events/fortune/FortuneRules.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class ClipPlayer;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class FortuneItem;
class PoolMgr;
struct BaileyActivityItemConfigs;

// The shooter's board: the marker fires in one of four directions, walks the run and lands; a
// fruit pays points, a line piece hits its line and the all-clear piece every fruit. Points
// fill the level rows; each level pays at once, the last one with the final box. The top mask
// holds input from the shot until the board is dealt again.
class FortunePanel : public TickingPanel {
public:
    static constexpr int kTitleRow = 3054;
    static constexpr int kDescRow1 = 3057;
    static constexpr int kDescRow2 = 3058;
    static constexpr int kRewardDescRow = 930;
    static constexpr float kIconScale = 0.8f;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* RewardDescText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* PickTimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Image* Progress = nullptr;
    engine::Text* RewardProgressText = nullptr;
    engine::Image* RewardProgress = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* PopText = nullptr;
    engine::Node* ChooseTransform = nullptr;
    engine::Node* PieceParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* TripleParent = nullptr;
    engine::Node* LineParent = nullptr;
    engine::Node* PopParent = nullptr;
    engine::Node* DiffuseParent = nullptr;
    engine::Node* BallParent = nullptr;
    engine::Node* IconParent = nullptr;
    // The shooter: "a1" at rest, "a2" while a shot runs.
    engine::ClipPlayer* Role = nullptr;
    std::map<int, FortuneItem*> Nodes;
    int TargetCount = 0;

    static const PartTable<FortunePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    // A shot: 0 up, 1 left, 2 down, 3 right.
    void OnClickedItemBtn(int index);
    void OnClickedPickBtn();
    void OnClickedRewardBtn();
    void OnClickedInfoBtn();
    void OnClickedInsufficientBtn();

    static engine::Vec3 GetPosition(int index, bool isRelative, const engine::Node* pieceParent);
    // A landing (isAnimation) or a line's hit on `index`.
    void RandomFinish(int type, int index, bool isAnimation);
    void ProgressAnimation();
    void LevelUp();
    void ProgressRefresh();
    void PieceAnimationFinish();
    void PickAnimation(engine::Vec3 p, int count);
    void ThreeGuideInit();

    // The shot being played, for the tests and the frame's bench; empty between shots.
    const std::optional<FortuneShot>& shot() const { return shot_; }
    const FortuneBoard& board() const { return board_; }
    bool IsShooting() const { return shot_.has_value(); }

private:
    const std::vector<BaileyActivityItemConfigs>& Rows() const;
    PoolMgr* Pool() const;
    void GuideInit();
    void TwoGuideInit();
    void Deal(bool animated);
    void RefreshChoose();
    void StopArrows();
    void RandomAnimation(std::vector<int> list, int count, int target);
    void Lines(int from, const std::vector<int>& targets);
    void Line(engine::Vec3 p1, engine::Vec3 p2, std::function<void()> call);
    void ShowText(engine::Vec3 p, int value);
    void CreateEffect(engine::Vec3 at);
    void PlayRole(const char* clip);
    void DelayProgress(float seconds);
    void ProgressInit();
    void RewardProgressInit();
    void RewardInit(int row);
    void FillTo(float amount, std::function<void()> done);
    void IconAnimation();
    void ClosePanel();

    FortuneBoard board_{};
    std::optional<FortuneShot> shot_;
};

}  // namespace game
