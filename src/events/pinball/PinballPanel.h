#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Rigidbody2D;
class Text;
enum class BodyType2D;
}  // namespace engine

namespace game {

class PinballWall;
class PoolMgr;
struct BaileyActivityItemConfigs;

// The table: a plunger launches the ball past the gate, pins, baffles and bumpers; the pocket it
// reaches pays pocket x combo x bet into the progress track, "wall4" hands one ball back. The
// top mask holds input from the release until the ball's run is over.
class PinballPanel : public TickingPanel {
public:
    static constexpr int kRewardTitleRow = 18;
    static constexpr float kBarWidth = 400;
    static constexpr float kBarHeight = 23;
    static constexpr engine::Vec3 kBallRest{309, -220, 0};
    // A run ends as a failed launch when the ball crawls this long or stays in play this long.
    static constexpr float kSlowSeconds = 3;
    static constexpr float kLongestRun = 30;
    static constexpr float kSlowSpeed = 20;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* PickTimeText = nullptr;
    engine::Text* MultipleText = nullptr;
    engine::Text* MulText = nullptr;
    engine::Text* AnimationText = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* MulIcon = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Multiple = nullptr;
    engine::Node* SpringUpper = nullptr;
    engine::Node* SpringOutside = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Table = nullptr;
    engine::Rigidbody2D* Rigidbody = nullptr;
    PinballWall* Wall = nullptr;
    engine::Node* AccelerationBelt = nullptr;
    engine::Node* Arrow = nullptr;
    engine::Node* StarIcon = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* FullParent = nullptr;
    engine::Node* ParticleParent = nullptr;
    engine::Node* MultipleAnimation = nullptr;
    std::vector<std::string> ArrowList{"icon/pinball_arrow_1", "icon/pinball_arrow_2"};
    engine::Node* HorseRaceLamp = nullptr;
    engine::Node* Goal = nullptr;
    engine::Node* Spotlight = nullptr;
    engine::Node* LoopSpotlight = nullptr;
    engine::Node* PinballTrailEffect = nullptr;

    int HitCount = 1;
    std::vector<std::string> ImpactList{"bouncinessCir1", "bouncinessCir2", "bouncinessCir3", "bouncinessCir4",
                                        "bouncinessCir5", "bouncinessCir6", "bouncinessCir7"};
    bool IsColliderArrow = false;
    int AllCount = 0;
    int ProgressLevel = 0;
    // The ball is in play and its run has not ended yet: one pocket or "wall4" ends it.
    bool IsRunning = false;

    static const PartTable<PinballPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void Update() override;
    void OnClickedCloseBtn() override;

    // Plunger and launch.
    engine::Vec3 BackPiecePosition(engine::Vec2 screen) const;
    float KnobY() const;
    void SetSpringSize(float y);
    void SpringInit();
    void DragFinishAnimation();
    void LaunchAnimation(float dis);
    void SpringFail();
    void RigidbodyInit();
    void LaunchFinish();
    void SetWallTrigger(bool on);
    void SetRigidbodyType(engine::BodyType2D type);
    void SetArrowCollider(engine::Node* marker);
    void ArrowIconDefault();
    void ArrowAnimation();
    static engine::Vec3 GetColliderPosition(const std::string& name);

    // What the ball touched, by the other object's name.
    void OnBallContact(const std::string& name);
    void BaffleAnimation(const std::string& name);
    void HitCountChangeInit();
    void TripleEffect(engine::Vec3 position);
    void CreateFull();
    void ClearFull();
    void StarDefault();
    void GetReward(int index);
    void MulInit(const std::string& text);
    void AnimationTextInit();

    // The bet.
    void OnClickedMulBtn();
    void MultipleInit();
    void MultipleStartAnimation();
    void MultipleClearAnimation();

    // The progress track.
    void ProgressInit();
    void ProgressAnimation();
    void UpdateProgress();
    void ItemAnimation(engine::Vec3 p1, engine::Vec3 p2, int count, float sscale, float escale, const std::string& sprite,
                       std::function<void()> call);
    void PinballPickAnimation(engine::Vec3 p1, int count);
    void IconAnimation();

    // Tutorial steps 174 to 177.
    void GuideInit();
    void TwoGuideInit();
    void ThreeGuideInit();
    void FourGuideInit();

    void OnClickedInfoBtn();
    void OnClickedPickBtn();
    void OnClickedRewardBtn();

    engine::Node* Obstacle(const std::string& name) const;

private:
    const std::vector<BaileyActivityItemConfigs>& Rows() const;
    PoolMgr* Pool() const;
    void EffectsInit();
    void AccelerationBeltAnimation();
    void ShowBar(float width, float seconds, std::function<void()> done);
    void PayDueLevels(std::vector<int> due, bool atOpening);
    void ShowLevelRewards(std::vector<int> levels, size_t at);
    void ProgressAnimationFinish();
    static void PayLastLevel();
    void BumperFull(engine::Node* bumper);
    void ClosePanel();

    float runTime_ = 0;
    float slowTime_ = 0;
};

}  // namespace game
