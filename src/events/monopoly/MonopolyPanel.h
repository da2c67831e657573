#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "events/monopoly/MonopolyCells.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class ClipPlayer;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

struct MonopolyData;
struct MonopolyItemConfigs;

// The dice board: a loop of 24 cells, the role on one of them, the dice, the multiplier and the
// pass bar. A roll is decided and saved before it is shown; the top mask holds the input from
// the roll until its landing is over.
class MonopolyPanel : public BasePanel {
public:
    static constexpr int kBoardGuideStep = 64;
    static constexpr int kBoardGuideTwoStep = 65;
    static constexpr int kRewardTitleRow = 18;

    engine::Text* TimeText = nullptr;
    engine::Text* PassText = nullptr;
    engine::Text* DiceText = nullptr;
    engine::Text* PassUnclaimedText = nullptr;
    engine::Text* SnowballProgress = nullptr;
    engine::Text* PackText = nullptr;
    engine::Text* MultipleText = nullptr;
    engine::Node* PassTop = nullptr;
    engine::Node* DiceIcon = nullptr;
    engine::Node* SnowballIcon = nullptr;
    engine::Node* PassIcon = nullptr;
    engine::Node* Role = nullptr;
    engine::ClipPlayer* RoleAnimation = nullptr;
    engine::Node* Grid = nullptr;
    engine::Node* GirdRewardItem = nullptr;
    engine::Node* SlotsParent = nullptr;
    engine::Node* DiceBtn = nullptr;
    engine::Node* ShopTip = nullptr;
    engine::Node* Multiple = nullptr;
    engine::Node* MultipleAnimation = nullptr;
    engine::Node* Dice = nullptr;
    engine::SkeletonAnimation* DiceAnimation = nullptr;
    int MoveCount = 0;

    static const PartTable<MonopolyPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;

    void OnClickedDiceBtn();
    // The roll with a result already drawn (1..6); the dice button draws it at random.
    void Roll(int moveCount);
    void OnClickedMulBtn();
    void OnClickedRewardBtn();
    void OnClickedPackBtn();
    void OnClickedPassBtn();

    void SetRoleStatus(bool status);
    void DiceInit();
    void SnowballInit();
    void CheckShopTipStatus();
    void Refresh();
    void PassInit();
    void RoleInit();
    void GuideTwoInit();
    void NextPointAnimation() { cells_.NextPointAnimation(); }
    void BuySieveAnimation(engine::Vec3 p1, const CommodityItem& info);
    void IconAnimation(engine::Node* node, float scale) { MonopolyCells::IconAnimation(node, scale); }

    const MonopolyItemConfigs* GetMonopolyItemConfigs() const;
    engine::Node* GridCell(int n) const;
    // Where the role stands on cell n, in the role's parent space.
    engine::Vec3 RolePosition(int n) const;
    MonopolyCells& cells() { return cells_; }

private:
    void StartCountDown();
    void StopCountDown();
    void UpdateTimeText();
    void GuideInit();
    void MultipleInit();
    void MultipleStartAnimation();
    void SetRoleFacing(int n);

    void JumpReward();
    void GetReward(const CommodityItem& item) const;
    void StartMove(int from);
    void MoveRoleAnimation(int cell, int step, int kind);
    void MoveFinish();
    void ShowBattery();
    void BatteryAnimationFinish(engine::SkeletonAnimation* battery, const std::string& idle);
    void ShowSlots();
    void HideTopMask() const;

    MonopolyCells cells_;
    int dieListener_ = 0;
};

}  // namespace game
