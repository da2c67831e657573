#pragma once

#include <any>
#include <array>
#include <vector>

#include "events/christmastree/ChristmasTreeRules.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ChristmasTree;
struct ChristmasTreeData;

// The trees' screen: the current tree with its decorations, the bar toward the next milestone,
// the milestone cards, the play button and the pop-up that ends a tree, the event or a run out
// of time. It receives the reached milestones one at a time, each recorded and paid at once.
class ChristmasTreePanel : public TickingPanel {
public:
    static const PartTable<ChristmasTreePanel>& Parts();
    static constexpr int kTrees = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* PopTipText = nullptr;
    engine::Text* PopDescText = nullptr;
    engine::Text* PopContinueText = nullptr;
    engine::Text* NextBtnText = nullptr;
    engine::Text* NextDescText = nullptr;
    engine::Node* Pop = nullptr;
    engine::Node* NextBtn = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::array<engine::Node*, 3> Icon{};
    std::array<ChristmasTree*, kTrees> Tree{};
    int Count = -1;
    ChristmasTreePopType PopType = ChristmasTreePopType::Next;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

    void RewardInit();
    void PopInit(bool animated, ChristmasTreePopType type);
    void OnClickedPopBtn();
    void OnClickedNextBtn();
    void OnClickedPlayBtn();
    void ClosePanel();

private:
    void DataInit();
    void ProgressInit();
    void ContentInit();
    void ItemInit(int i, const ChristmasTreeItemRewardConfigs& milestone);
    void GuideInit();
    void EndSettled(ChristmasTreeData& data);
    void ReceiveReward(int i, const std::vector<CommodityItem>& items);
    void Complete();
    void NextInit();
    void PlayClip(bool complete);
};

}  // namespace game
