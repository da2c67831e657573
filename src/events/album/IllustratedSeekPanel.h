/*
 * Keeps the state of a two-tab card picker: a list, a marked position and a marked key for each
 * tab, with one flag that says which tab is open. The arrays are indexed by Tab(), so slot 0 goes
 * with PermanentList and slot 1 with SeasonList.
 */
#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// Where the wished card is picked: the unowned cards of the permanent and the season's album,
// one marked card per tab, kept while the game runs.
class IllustratedSeekPanel : public BasePanel {
public:
    static constexpr int kTitleRow = 792;
    static constexpr int kSeasonRow = 793;
    static constexpr int kPermanentRow = 684;
    static constexpr int kBtnRow = 794;
    static constexpr float kCellSeconds = 0.05f;

    engine::Text* TitleText = nullptr;
    engine::Text* Btn1Text1 = nullptr;
    engine::Text* Btn1Text2 = nullptr;
    engine::Text* Btn2Text1 = nullptr;
    engine::Text* Btn2Text2 = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* GrayText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* ChooseTransfrom = nullptr;
    engine::Image* Season = nullptr;
    engine::Image* Permanent = nullptr;
    engine::Node* Gray = nullptr;
    engine::Node* Btn = nullptr;
    // Position in the tab's list, or -1 for no mark; Init resets both.
    std::array<int, 2> ChooseIndex{-1, -1};
    // Keys of the marked cards; they outlive the positions, which ItemInit works out again from
    // them.
    std::array<std::string, 2> ChooseDesc;
    bool IsChoosePermanent = true;
    std::vector<std::string> PermanentList;
    std::vector<std::string> SeasonList;

    static const PartTable<IllustratedSeekPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    // Takes the same numbers as Tab() returns: 0 opens the permanent list, other values the
    // season's.
    void OnClickedChangeBtn(int tab);
    void OnClickedItemBtn(int i);
    void OnClickedSeekBtn();
    void OnClickedCloseBtn() override;
    const std::vector<std::string>& GetIllustratedItemList() const;

private:
    int Tab() const { return IsChoosePermanent ? 0 : 1; }
    void ViewInit();
    void ContentInit();
    void ItemInit(engine::Node* cell, int i);
    void BtnInit();
    void GrayInit();
    void ShowChooseAnimation();
};

}  // namespace game
