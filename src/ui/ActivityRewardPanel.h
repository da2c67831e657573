#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The rewards an ended event owed the player, merged by kind and paid on the collect button.
class ActivityRewardPanel : public BasePanel {
public:
    static constexpr const char* kName = "ActivityRewardPanel";
    static constexpr int kTitleRow = 530;
    static constexpr int kDescRow = 531;
    static constexpr int kBtnRow = 239;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::vector<CommodityItem> List;

    static const PartTable<ActivityRewardPanel>& Parts();
    void AwakeInit() override;
    // `data` is a list of CommodityItem.
    void Init(const std::any& data) override;
    // The ending event's step that records the rewards as handed out; it runs with the payment.
    void DataInit(std::function<void()> paid) { Paid = std::move(paid); }
    void ListInit(const std::vector<CommodityItem>& list);
    void ContentInit();
    void ClosePanel();
    void OnClickedCloseBtn() override;

    // Entries of the same Type and ItemId become one with the counts added, in first-seen order.
    static std::vector<CommodityItem> Merge(const std::vector<CommodityItem>& list);

private:
    void SetLanguageInit();
    std::function<void()> Paid;
};

}  // namespace game
