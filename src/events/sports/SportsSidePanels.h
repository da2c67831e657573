/*
 * Declares two contest panels built on TickingPanel, each overriding the same four hooks:
 * AwakeInit, Init, UpdateCall and OnClickedCloseBtn. Node and text pointers start null, and each
 * panel has its own Parts table, typed to that panel. Engine types are only forward declared here,
 * so code that reaches into a node or a text must include the engine headers itself.
 */
#pragma once

#include <any>

#include "core/CommodityItem.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The contest's front door: the invitation, the restart after a failure, or the end.
class SportsPreviewPanel : public TickingPanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Node* Begin = nullptr;
    engine::Text* StartTimeText = nullptr;
    engine::Text* StartDescText = nullptr;
    engine::Text* StartBtnText = nullptr;
    engine::Node* Again = nullptr;
    engine::Text* AgainTimeText = nullptr;
    engine::Text* AgainDescText = nullptr;
    engine::Node* End = nullptr;
    engine::Text* EndDesc1Text = nullptr;
    engine::Text* EndDesc2Text = nullptr;
    engine::Text* EndBtnText = nullptr;

    static const PartTable<SportsPreviewPanel>& Parts();
    void AwakeInit() override;
    // The argument is type-erased, so caller and implementation must agree on the exact type held;
    // a std::any_cast by value to another type throws.
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedHideBtn();
    void OnClickedCloseBtn() override;
    void ClosePanel();

private:
    void Close();
};

// The line-up that starts a run, or the reward after the sixth level.
class SportsBalancePanel : public TickingPanel {
public:
    static constexpr int kLineUp = 9;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Begin = nullptr;
    engine::Text* StartDescText = nullptr;
    engine::Node* StartContent = nullptr;
    engine::Node* StartItem = nullptr;
    engine::Node* Reward = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Text* RewardCountText = nullptr;
    engine::Text* RewardDesc1Text = nullptr;
    engine::Text* RewardDesc2Text = nullptr;
    engine::Text* RewardDesc3Text = nullptr;
    // Held by value, which is why CommodityItem.h is included instead of a forward declaration.
    CommodityItem RewardItem;

    static const PartTable<SportsBalancePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void BeginInit();
    void RewardInit();
    void OnClickedHideBtn();
    void OnClickedCloseBtn() override;
    void ClosePanel();

private:
    void ShowGiftBoxLine(bool shown);
};

}  // namespace game
