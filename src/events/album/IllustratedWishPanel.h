/*
 * Declares a panel that fills a fixed number of slots from string keys. Three parallel arrays
 * share the slot index, and several click handlers take that index as their argument. Input
 * arrives type-erased through Init or as a key through SetSeekItem.
 */
#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
// Forward declarations are enough because the header holds only pointers to these types; code that
// dereferences them needs the full headers.
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// Three spare copies buy one roll at a card the player wishes for; the wish meter makes the
// roll certain when it is full. The wished card comes from the seek panel.
class IllustratedWishPanel : public BasePanel {
public:
    static constexpr int kTitleRow = 787;
    static constexpr int kDesc1Row = 788;
    static constexpr int kDesc2Row = 790;
    // The numbers do not follow the names: kDesc3Row is 796 and kDesc4Row 795, so no row can be
    // derived from its neighbour.
    static constexpr int kDesc3Row = 796;
    static constexpr int kDesc4Row = 795;
    static constexpr int kBtnRow = 791;
    static constexpr int kNoWishRow = 798;
    static constexpr int kSeekRow = 792;
    static constexpr int kSlots = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Desc4Text = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* GrayText = nullptr;
    engine::Node* Choose = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Gray = nullptr;
    engine::Node* FirePrefab = nullptr;
    engine::Image* Photo = nullptr;
    engine::Node* WishBall = nullptr;
    engine::Node* EmptyPhoto = nullptr;
    engine::Node* EffectParent = nullptr;
    std::array<engine::Node*, kSlots> ChooseTransform{};
    std::array<engine::Node*, kSlots> ChoosePhoto{};
    // The initialiser spells out one -1 per slot. If kSlots became 4 without a fourth -1 here, the
    // last entry would start at 0, which differs from the other slots' starting value.
    std::array<int, kSlots> ChooseList{-1, -1, -1};
    std::vector<std::string> List;
    int ChooseTarget = -1;
    std::string SeekItem;
    std::string RandomItem;
    std::vector<int> DisappearList;

    static const PartTable<IllustratedWishPanel>& Parts();

    void AwakeInit() override;
    // The signature does not name the payload type, so a caller passing the wrong one still
    // compiles.
    void Init(const std::any& data) override;
    void SetSeekItem(const std::string& key);

    void OnClickedChooseBtn(int slot);
    void OnClickedItemBtn(int p);
    void OnClickedReduceBtn(int slot);
    void OnClickedHideChooseBtn();
    void OnClickedWishBtn();
    void OnClickedLotteryBtn();
    void OnClickedInfoBtn();
    void OnClickedCloseBtn() override;

private:
    void ShowChoose();
    void NodesInit(bool chooser);
    void BtnInit();
    void PhotoInit();
    void ContentInit();
    void ItemInit(engine::Node* cell, const std::string& key, int p);
    void ChoosePhotoItemInit(int slot);
    int GetChooseListIndex();
    void Desc2Init();
    void LotteryStartAnimation();
    void LotteryFinishAnimation();
    void Refresh();
    bool wishing_ = false;
};

}  // namespace game
