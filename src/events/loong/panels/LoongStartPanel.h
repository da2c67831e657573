#pragma once

#include <any>
#include <array>
#include <string>

#include "engine/Math.h"
#include "events/common/PuzzleLifeBar.h"
#include "events/common/PuzzleLevelNode.h"
#include "events/common/PuzzleMapPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// The Loong event's home screen: 90 levels on a winding path with the current one marked, the
// Loong lives and their countdown, the event's time and the play button that spends a life.
// Opening pays the energy of the levels won since the last visit.
class LoongStartPanel : public PuzzleMapPanel {
public:
    static constexpr const char* kName = "LoongStartPanel";
    static constexpr int kTitleRow = 3102;
    static constexpr int kPlayRow = 232;
    static constexpr int kRewardTitleRow = 18;
    static constexpr int kEnergyPerLevel = 5;
    static constexpr int kGuideStep = 234;
    static constexpr int kPlayGuideStep = 235;
    static constexpr float kLifeIconScale = 0.62f;

    engine::Text* TimeText = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* LifeText = nullptr;
    engine::Text* LifeTimeText = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeIcon = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* NodeParent = nullptr;
    engine::Node* Item = nullptr;
    std::array<std::string, 3> PointImage{"icon/loong_point_0", "icon/loong_point_1", "icon/loong_point_2"};
    PuzzleLevelNode::Numbers PointNumbers{PuzzleLevelNode::kOnDark, PuzzleLevelNode::kOnLight, PuzzleLevelNode::kOnDark};
    engine::Node* Btn = nullptr;

    static const PartTable<LoongStartPanel>& Parts();
    // Where `Content` scrolls to show level `level`.
    static float ContentY(int level);

    void AwakeInit() override;
    void SetLanguageInit();
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    void LifeAnimation(engine::Vec3 position, int count);
    void GuideTwoInit();
    void OnClickedPlayBtn();
    void OnClickedAddLifeBtn();
    void OnClickedQuitBtn();
    void UpdateCall() override;
    void RewardInit();

    engine::Node* LevelItem(int index) const;

private:
    engine::Node* PathParent() const override { return NodeParent; }
    engine::Node* PathItem() const override { return Item; }
    int PathLength() const override;
    void ContentInit() override;
    void ItemInit(engine::Node* item, int index) override;
    void SetContentPosition();
    void GuideInit();
    void ClosePanel();
    PuzzleLifeBar LifeBar() const;
};

}  // namespace game
