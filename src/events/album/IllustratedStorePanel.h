/*
 * Holds the state behind the card offer: Items lists the keys on sale, Choice the player's picks
 * among them. Init resets both, taps change Choice alone, and the price follows from the number of
 * slots in use.
 */
#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "events/album/AlbumSeasonRules.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The season's last two days: up to three missing season cards bought for real money, priced
// by how many are chosen.
class IllustratedStorePanel : public TickingPanel {
public:
    static constexpr int kTitleRow = 690;
    static constexpr int kDesc1Row = 692;
    static constexpr int kDesc2Row = 694;
    static constexpr int kRoleRow = 691;
    static constexpr int kRareRow = 693;
    // The wait before each newly made cell, in seconds.
    static constexpr float kItemSeconds = 0.1f;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* RoleText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Btn = nullptr;
    // One mark per slot, not per card; a mark is moved into the cell of the card that takes its
    // slot. Entries may be null.
    std::array<engine::Node*, 3> Choose{};
    AlbumSeasonRules::StoreChoice Choice;
    // A cell's index in Content is also its index here.
    std::vector<std::string> Items;

    static const PartTable<IllustratedStorePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedItemBtn(int index);
    void OnClickedBuyBtn();
    void OnClickedCloseBtn() override;
    int GetPrice() const;

private:
    void ContentInit();
    void CreateItem(int next);
    void ItemInit(engine::Node* cell, int index);
    void SetBtnText();
};

}  // namespace game
