#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The race's end reward at the final rank: the band and the bonus, paid as the panel opens,
// with a trophy for the first three places.
class PeakRewardPanel : public BasePanel {
public:
    static constexpr const char* kName = "PeakRewardPanel";
    static constexpr const char* kLight = "prefab/Guang";
    static constexpr int kTitleRow = 10437;
    static constexpr int kDescRow = 617;
    static constexpr const char* kScene = "PeakReward";

    // The opener's second step: the final rank and points.
    struct Result {
        int rank = 0;
        int count = 0;
    };

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Image* Trophy = nullptr;
    engine::Image* Decoration1 = nullptr;
    engine::Image* Decoration2 = nullptr;
    engine::Node* Aperture = nullptr;
    engine::Node* LightParent = nullptr;
    engine::SkeletonAnimation* Scene = nullptr;  // the large reward scene

    static const PartTable<PeakRewardPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void DataInit(int rank, int count);
};

}  // namespace game
