/*
 * Declares the theme panel: the pointers to its scene parts, the theme it shows, and the steps of
 * its animations. AwakeInit has to bind the pointers before Init fills them, and PanelAnimation
 * comes after Init because it deals the cells that Init made.
 */
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// A forward declaration is enough, because a shared_ptr member can point to an incomplete type.
struct IllustratedItemConfigs;

// One theme: its cover, reward and claim, progress, and its cards dealt out in a grid; a card
// opens the enlarged card view, a new card's first tap pays a small energy bonus.
class IllustratedInfoPanel : public BasePanel {
public:
    // Index into the manager's guide list, used by DealDone once the deal is over.
    static constexpr int kGuideStep = 104;

    // The panel's own copy of the open theme; null until the first successful Init.
    std::shared_ptr<const IllustratedItemConfigs> Data;
    // Theme indexes in browsing order, rebuilt by each Open.
    std::vector<int> IndexList;

    engine::Node* CoverItem = nullptr;
    engine::Image* ItemIcon = nullptr;
    engine::Text* ItemDescText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Image* RewardIcon1 = nullptr;
    engine::Image* RewardIcon2 = nullptr;
    engine::Text* RewardCount1Text = nullptr;
    engine::Text* RewardCount2Text = nullptr;
    engine::Node* RewardBtn = nullptr;
    engine::Text* RewardBtnText = nullptr;
    engine::Text* RewardCompleteText = nullptr;
    engine::Node* Strip = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* ProrgessTop = nullptr;
    engine::Text* PageText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* InfoPanel = nullptr;
    engine::Node* InfoFront = nullptr;
    engine::Node* InfoBack = nullptr;
    engine::Image* InfoPanelIcon = nullptr;
    engine::Node* InfoLock = nullptr;
    engine::Node* InfoPrefab = nullptr;
    engine::Text* InfoDesc1Text = nullptr;
    engine::Text* InfoDesc2Text = nullptr;
    engine::Node* InfoStarList = nullptr;
    engine::Node* InfoBackBg = nullptr;
    engine::Text* InfoCodeText = nullptr;
    // These two aren't in the Parts table: InfoDone makes each when it is first needed and reuses
    // it afterwards.
    engine::Node* Effect = nullptr;
    engine::Node* HighEffect = nullptr;

    static const PartTable<IllustratedInfoPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void PanelAnimation(engine::Vec3 position);
    void RefreshContent();
    void OnClickedItemBtn(int i);
    void OnClickedRewardBtn();
    void OnClickedCloseInfoPanelBtn();
    void OnClickedLeftBtn();
    void OnClickedRightBtn();
    void OnClickedCloseBtn() override;

    // Whether the deal has placed every card (for the tutorial and the tests).
    bool Dealt() const { return dealt_; }

private:
    void Open(const IllustratedItemConfigs& theme);
    engine::Node* CellNode(int i);
    void FillCell(int i, bool placed);
    void RewardInit();
    void ProgressInit();
    void PhotoEffects();
    void Deal(int i);
    void DealDone();
    void ShowInfoPanel(int i);
    void Zoom(int i, bool paid);
    void Flip(int i, bool paid);
    void InfoDone(int i, bool paid);
    void Browse(int step);
    // Cells below this index already have their tap listener. It only grows, since hidden cells
    // keep theirs.
    int bound_ = 0;
    // Set to false when PanelAnimation starts and to true by DealDone; Browse leaves it alone.
    bool dealt_ = false;
};

}  // namespace game
