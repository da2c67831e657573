#pragma once

#include <any>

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

// The dive's map: the nodes on the path down, and the diver, who swims from the last node
// reached to every node the oxygen has made due, each node recorded, paid and saved on
// arrival. Opened after the end it walks, then closes and leaves the notice queued.
class SeabedPanel : public TickingPanel {
public:
    static constexpr const char* kName = "SeabedPanel";
    static constexpr int kTitleRow = 366;
    static constexpr int kBtnRow = 233;
    static constexpr int kGuideStep = 39;
    static constexpr int kPlayGuideStep = 40;
    static constexpr float kSpeed = 200;  // units a second, for the map and the diver
    static constexpr float kBarWidth = 190;
    static constexpr float kBarHeight = 34;
    static constexpr float kIconFit = 75;
    static constexpr float kBubbleSeconds = 3;
    static constexpr float kBurstSeconds = 2;
    static constexpr const char* kDiverSkeleton = "SeabedDiver";

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Photo = nullptr;
    engine::Node* Mountain = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Role = nullptr;
    engine::SkeletonAnimation* Diver = nullptr;  // on Role
    engine::Node* Btn = nullptr;
    engine::Node* Effects = nullptr;
    int Count = -1;
    int LastCount = -1;
    bool IsSeabedFinish = false;

    static const PartTable<SeabedPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;
    void Update() override;

    void FinishGuide();
    void OnClickedStartBtn();
    // Whether the diver is on its way to a node.
    bool Walking() const { return walking_; }

private:
    void ItemsInit();
    void DiverInit();
    void PlayDiver(const char* clip);
    void CountInit();
    void RoleInit();
    void ProgressInit();
    void AnimationInit();
    void Arrived(int index);
    void AnimationFinish();
    void BubbleAnimation();
    void ExplosionAnimation(engine::Vec3 world);
    void ReturnBursts();
    void ClosePanel();
    engine::Node* NodeAt(int index) const;
    bool walking_ = false;
};

}  // namespace game
