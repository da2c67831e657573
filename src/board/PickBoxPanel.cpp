/*
 * Shows the items a pick box can become, marks the one tapped and carries out the choice on
 * confirm. AwakeInit binds the slot nodes; Init then clears the last choice and fills the slots
 * from the GenerateIds of the item passed in. ChooseIndex links a slot tap to the confirm, which
 * goes to pickAction if one is set and otherwise to the main board's piece at Index.
 */
#include "board/PickBoxPanel.h"

#include <algorithm>
#include <string>

#include "board/CheckerboardInfoBar.h"
#include "board/CheckerboardPanel.h"
#include "ui/PanelParts.h"
#include "board/Piece.h"
#include "core/MergeItemInfoExcelItem.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace game {
namespace {

constexpr int kSlots = 5;

std::string SlotPath(int slot) { return "bg/ItemList" + std::to_string(slot); }

// A choice slot: a tap chooses it.
Part<PickBoxPanel> ItemSlot(int slot) {
    return SlotPart(SlotPath(slot), &PickBoxPanel::ItemList, slot, &PickBoxPanel::OnClickedItemBtn);
}

}  // namespace

const PartTable<PickBoxPanel>& PickBoxPanel::Parts() {
    using P = PickBoxPanel;
    using engine::Text;
    static_assert(kSlots == 5, "the table lists five choice slots");
    static const PartTable<P> table(
        "PickBoxPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/PickBtn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/GrayBtn/GrayBtnText", &P::GrayBtnText, PartKind::Text), NodePart("bg/Choose", &P::Choose),
         NodePart("bg/GrayBtn", &P::GrayBtn), ItemSlot(0), ItemSlot(1), ItemSlot(2), ItemSlot(3), ItemSlot(4),
         ButtonPart("bg/PickBtn", &P::OnClickedPickBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PickBoxPanel::AwakeInit() {
    ItemList.assign(kSlots, nullptr);
    Parts().Bind(*this, *node());
    // The slots in use run up to the first one the asset lacks.
    ItemList.erase(std::find(ItemList.begin(), ItemList.end(), nullptr), ItemList.end());
    const CanvasMgr* mgr = canvasMgr();
    if (TitleText) TitleText->SetText(PanelParts::Text(mgr, 241));
    if (DescText) DescText->SetText(PanelParts::Text(mgr, 242));
    if (BtnText) BtnText->SetText(PanelParts::Text(mgr, 243));
    if (GrayBtnText) GrayBtnText->SetText(PanelParts::Text(mgr, 243));
}

void PickBoxPanel::Init(const std::any& data) {
    // Clears the cell as well, so DataInit has to come after Init; an index set before is lost.
    Index = -1;
    ChooseIndex = -1;
    if (GrayBtn) GrayBtn->SetActive(true);
    if (Choose) Choose->SetActive(false);
    // The pointer form of any_cast gives null for another type or an empty value, which ends in
    // the error below instead of a throw.
    const int* itemId = std::any_cast<int>(&data);
    Info = itemId ? PanelParts::Row(canvasMgr(), *itemId) : nullptr;
    if (!Info) engine::Log::Error("PickBoxPanel: opened without a known pick box; nothing can be picked");
    ShowAni();
    ItemInit();
}

void PickBoxPanel::ItemInit() {
    if (!Info) return;
    for (size_t i = 0; i < ItemList.size(); ++i) {
        // Slots past the number of choices are hidden: three GenerateIds leave slots 0 to 2 shown.
        // The nodes are not null, as AwakeInit cut the list at the first gap.
        const bool used = i < Info->GenerateIds.size();
        ItemList[i]->SetActive(used);
        const MergeItemInfoExcelItem* row = used ? PanelParts::Row(canvasMgr(), Info->GenerateIds[i]) : nullptr;
        if (row) PanelParts::SetIcon(ItemList[i], "icon", row->Icon);
    }
}

void PickBoxPanel::OnClickedItemBtn(int index) {
    if (index < 0 || index >= static_cast<int>(ItemList.size())) return;
    ChooseIndex = index;
    if (GrayBtn) GrayBtn->SetActive(false);
    if (!Choose) return;
    Choose->SetActive(true);
    // Marker and slots are both children of bg, so the local position can be copied as it is.
    Choose->SetLocalPosition(ItemList[static_cast<size_t>(index)]->localPosition());
}

void PickBoxPanel::OnClickedPickBtn() {
    CheckerboardPanel* board = CheckerboardPanel::Find();
    Piece* piece = board && Index >= 0 ? board->Pieces.Find(Index) : nullptr;
    // ChooseIndex is -1 until a slot is tapped; the panel then closes without changing anything.
    const bool chosen = Info && ChooseIndex >= 0 && ChooseIndex < static_cast<int>(Info->GenerateIds.size());
    if (pickAction) {
        if (chosen) pickAction(Info->GenerateIds[static_cast<size_t>(ChooseIndex)]);
        HideAni([this] { node()->SetActive(false); });
        return;
    }
    // The cell may hold another piece by now, so its category is checked before the change.
    if (chosen && piece && piece->Category() == PieceFunctionType::PickBox)
        if (CheckerboardInfoBar* bar = CheckerboardInfoBar::Of(*board))
            bar->tapAction().PickBoxChangeOtherPiece(*piece, Info->GenerateIds[static_cast<size_t>(ChooseIndex)]);
    HideAni([this] { node()->SetActive(false); });
}

}  // namespace game
