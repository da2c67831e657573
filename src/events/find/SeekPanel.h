#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/data/SeekItemData.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class ScrollRect;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class SeekItemMgr;

// The hidden-object scene's play panel: it loads the scene into the town's world layer, points
// the town camera at it, lists the objects on a strip at the bottom and takes taps on the
// picture. Its tutorial steps (the story's first scene) are in SeekPanelGuide.cpp.
class SeekPanel : public BasePanel {
public:
    static constexpr const char* kName = "SeekPanel";
    static constexpr float kFlightSeconds = 1.1f;

    engine::Text* TimeText = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* ProgressIconContent = nullptr;
    engine::Node* ProgressIconItem = nullptr;
    engine::Node* ProgressBoardContent = nullptr;
    engine::Node* ProgressBoardItem = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* LineContent = nullptr;
    engine::Node* LineItem = nullptr;
    engine::Node* HandGraphic = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* OtherEffectParent = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* SeekBtn = nullptr;
    engine::Node* FreeTip = nullptr;
    engine::Text* SeekBtnText = nullptr;
    engine::Node* HelpAddTip = nullptr;
    engine::Node* MoveContent = nullptr;
    engine::ScrollRect* View = nullptr;
    bool IsCloseTopMask = true;
    engine::NodeHandle TrailingEffect;
    engine::NodeHandle CirEffect;
    int ItemId = 0;
    int TargetTime = 0;
    int Count = 0;
    engine::Vec3 StartInputPosition{};
    bool IsTouch = false;
    engine::RoutineHandle SecondRoutine;
    engine::Handle<SeekItemMgr> SeekItem;
    bool IsGuideCheckorthOgraphic = false;
    float GuideOrthographic = 0;
    bool IsUpdate = true;
    bool IsRequire = true;

    static const PartTable<SeekPanel>& Parts();

    void AwakeInit() override;
    // A whole scene over the town, not a dialog: it has no backdrop to share.
    bool HasBackdrop() const override { return false; }
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;
    void GameFinish() { OnClickedCloseBtn(); }
    void Update() override;

    void SetCameraRange(bool isMove);
    void SeekBtnInit();
    void OnClickedSeenBtn();
    // The progress record of the open scene, made on first use.
    SeekItemData& Data();

    // Tutorial steps.
    void GuideInit();
    void GuideTwoInit();
    void GuideThreeInit();
    void GuideFourInit();
    void GuideFiveInit();
    void GuideSixInit();
    void ShowHandAnimation(bool isAmplify, bool isTime);
    void HideHand();

    // A tap at a screen point (the per-frame handler's release, or a test).
    void EventFinish(engine::Vec3 screen);

private:
    void DataInit();
    void SeekItemInit();
    void ProgressInit();
    void ContentInit();
    void ItemInit(engine::Node& card, int i, float width);
    float GetContentPositionX(int i) const;
    void TimeInit(bool status);
    void UpdateCall();
    void BtnInit(bool status);
    void ClosePanel();
    void SeekItemAnimation(int i, engine::Vec3 p1, engine::Vec3 p2, std::function<void()> call);
    void SeekSuccess(int i);
    void CreateTouchEffect(engine::Vec3 screen);
    void CreateTrailingEffect(engine::Vec3 p);
    void CreateCirEffect(engine::Vec3 p);
    void HideEffect(engine::NodeHandle& effect);
    void Outline(engine::Node* item) const;
    void FlyToTarget(float seconds);
    // The camera to the first object still shown (the origin when none is), outlined in the story's scene.
    void FlyToShown(float seconds);
    bool Tutorial() const;
    engine::Vec3 CanvasPointOf(engine::Node& world) const;
    engine::Vec3 PanelPointOf(const engine::Node& ui) const;
    engine::Vec2 Canvas() const;
    float StripRoom() const;
    static void Place(engine::Node* n, engine::Vec3 at);

    std::string name_;
    int visit_ = 0;
    bool closing_ = false;
};

}  // namespace game
