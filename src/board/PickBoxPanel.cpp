#include "board/PickBoxPanel.h"

#include <string>

#include "board/CheckerboardInfoBar.h"
#include "board/CheckerboardPanel.h"
#include "ui/PanelParts.h"
#include "board/Piece.h"
#include "core/MergeItemInfoExcelItem.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace game {

void PickBoxPanel::AwakeInit() {
    engine::Node* bg = node()->Find("bg");
    TitleText = PanelParts::Get<engine::Text>(bg, "TitleText");
    DescText = PanelParts::Get<engine::Text>(bg, "DescText");
    BtnText = PanelParts::Get<engine::Text>(bg, "PickBtn/BtnText");
    GrayBtnText = PanelParts::Get<engine::Text>(bg, "GrayBtn/GrayBtnText");
    Choose = bg ? bg->Find("Choose") : nullptr;
    GrayBtn = bg ? bg->Find("GrayBtn") : nullptr;
    ItemList.clear();
    for (int i = 0;; ++i) {
        const std::string name = "ItemList" + std::to_string(i);
        engine::Node* slot = bg ? bg->Find(name) : nullptr;
        if (!slot) break;
        ItemList.push_back(slot);
        PanelParts::OnClick(bg, name.c_str(), [this, i] { OnClickedItemBtn(i); });
    }
    PanelParts::OnClick(bg, "PickBtn", [this] { OnClickedPickBtn(); });
    PanelParts::OnClick(bg, "CloseBtn", [this] { OnClickedCloseBtn(); });
    const CanvasMgr* mgr = canvasMgr();
    if (TitleText) TitleText->SetText(PanelParts::Text(mgr, 241));
    if (DescText) DescText->SetText(PanelParts::Text(mgr, 242));
    if (BtnText) BtnText->SetText(PanelParts::Text(mgr, 243));
    if (GrayBtnText) GrayBtnText->SetText(PanelParts::Text(mgr, 243));
}

void PickBoxPanel::Init(const std::any& data) {
    Index = -1;
    ChooseIndex = -1;
    if (GrayBtn) GrayBtn->SetActive(true);
    if (Choose) Choose->SetActive(false);
    const int* itemId = std::any_cast<int>(&data);
    Info = itemId ? PanelParts::Row(canvasMgr(), *itemId) : nullptr;
    if (!Info) engine::Log::Error("PickBoxPanel: opened without a known pick box; nothing can be picked");
    ShowAni();
    ItemInit();
}

void PickBoxPanel::ItemInit() {
    if (!Info) return;
    for (size_t i = 0; i < ItemList.size(); ++i) {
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
    Choose->SetLocalPosition(ItemList[static_cast<size_t>(index)]->localPosition());
}

void PickBoxPanel::OnClickedPickBtn() {
    CheckerboardPanel* board = CheckerboardPanel::Find();
    Piece* piece = board && Index >= 0 ? board->Pieces.Find(Index) : nullptr;
    const bool chosen = Info && ChooseIndex >= 0 && ChooseIndex < static_cast<int>(Info->GenerateIds.size());
    if (chosen && piece && piece->Category() == PieceFunctionType::PickBox)
        if (CheckerboardInfoBar* bar = CheckerboardInfoBar::Of(*board))
            bar->tapAction().PickBoxChangeOtherPiece(*piece, Info->GenerateIds[static_cast<size_t>(ChooseIndex)]);
    HideAni([this] { node()->SetActive(false); });
}

}  // namespace game
