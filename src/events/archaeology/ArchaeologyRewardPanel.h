#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The end payout: the shovels left as gold and the coin, gem and energy pieces of the chest and
// the board. The claim pays the list, clears the end and saves in one step, so a kill before it
// offers the end again and a kill after it cannot pay twice; the close pays nothing.
class ArchaeologyRewardPanel : public BasePanel {
public:
    static constexpr const char* kName = "ArchaeologyRewardPanel";

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::vector<CommodityItem> List;

    static const PartTable<ArchaeologyRewardPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void SetLanguageInit();
    void ListInit();
    void ViewInit();
    void ContentInit();
    void RewardInit();
    void OnClickedQuitBtn();
    void OnClickedCloseBtn() override;
    void ClosePanel();
};

}  // namespace game
