#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// Cards just received, fanned out: the cards view (bought cards) or a completed theme's cards
// with its rewards. Shows only: its opener has added the cards or paid the rewards.
class IllustratedRewardPanel : public BasePanel {
public:
    static constexpr int kCompleteTitleRow = 688;
    static constexpr int kCardsTitleRow = 89;
    static constexpr int kBtnRow = 17;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* RewardItem = nullptr;
    engine::Node* RewardContent = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Content = nullptr;
    bool IsComplete = false;

    // Where card i of `count` lands: x, y and the angle it turns to.
    static engine::Vec3 Place(bool complete, int count, int i);
    static float ScaleOf(int count, float angle);

    static const PartTable<IllustratedRewardPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(const std::vector<std::string>& list, bool isComplete, int index);
    void OnClickedCloseBtn() override;

private:
    void CompleteInit(int index);
    void RewardInit(const std::vector<std::string>& list);
    void ItemsInit(const std::vector<std::string>& list);
    void ItemInit(engine::Node& cell, const std::string& key);
};

}  // namespace game
