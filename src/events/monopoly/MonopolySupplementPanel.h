#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The dice event's stage pop-up: Anna with a list of goods and a message, in one of three modes.
class MonopolySupplementPanel : public BasePanel {
public:
    static constexpr const char* kName = "MonopolySupplementPanel";
    enum class MonopoluSupplementType { Reward = 0, Finish = 1, Final = 2 };

    engine::SkeletonAnimation* Figure = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    engine::Node* Guang = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Btn = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* CloseText = nullptr;

    static const PartTable<MonopolySupplementPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(int type);
    void OnClickedCloseBtn() override;

private:
    void RewardInit();
    void FinishInit();
    void FinalInit();
    void ShowParts(bool shown);
};

}  // namespace game
