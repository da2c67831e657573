/*
 * Shows the stored items of the player's record as slots, puts a tapped one back on the board and
 * sells further slots. Init fills the slots that exist and starts the GrowSlots routine, which
 * adds the lacking ones over time. A tap erases the record's entry, makes a board piece from it,
 * redraws the slots and saves. Pieces made this way are held in PieceList until the panel closes,
 * when they get their effect and the last one becomes the board's choice.
 */
#include "board/KnapsackPanel.h"

#include <algorithm>
#include <string>

#include "board/BoardCells.h"
#include "board/BuyKnapsackPanel.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/ExtendTools.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

KnapsackData& Backpack() { return RecordOf(PlayerDataManager::playerData().KnapsackData); }

engine::Image* ImageOf(engine::Node* node) { return node ? node->GetComponent<engine::Image>() : nullptr; }

}  // namespace

const PartTable<KnapsackPanel>& KnapsackPanel::Parts() {
    using P = KnapsackPanel;
    static const PartTable<P> table(kName, {
        NodePart("bg/Content", &P::Content),
        NodePart("bg/Content/item", &P::Item),
        NodePart("bg/Content/buyItem", &P::BuyItem),
        ComponentPart<engine::Text>("bg/Content/buyItem/BuyText", &P::BuyText, PartKind::Text),
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ButtonPart<P>("bg/Content/buyItem", &P::OnClickedBuyBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
        PathPart<P>("bg/Content/item/icon", PartKind::Image),
        PathPart<P>("bg/Content/item/tip", PartKind::Image),
    });
    return table;
}

int KnapsackPanel::BackDiamond() { return BuyKnapsackPanel::BackDiamond(); }

void KnapsackPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (Item) {
        // The template node is itself the first slot: it carries the slot name, so Slots() counts
        // it, and it shows the first stored entry.
        Item->SetName(kSlotName);
        const auto& list = Backpack().List;
        ItemInit(*Item, list.empty() ? nullptr : &list.front());
    }
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
}

void KnapsackPanel::Init(const std::any&) {
    PieceList.clear();
    // A routine left from an earlier opening would add slots beside the new one, so it ends before
    // ContentInit starts another.
    if (grow_) StopRoutine(grow_);
    ContentInit();
    AllItemInit();
    ShowAni();
}

std::vector<engine::Node*> KnapsackPanel::Slots() const {
    std::vector<engine::Node*> slots;
    if (!Content) return slots;
    for (const auto& child : Content->children())
        if (child->name() == kSlotName) slots.push_back(child.get());
    return slots;
}

void KnapsackPanel::ContentInit() {
    BuyItemInit();
    grow_ = StartRoutine(GrowSlots());
}

engine::Routine KnapsackPanel::GrowSlots() {
    // Content holds the slots and the buy tile, so the sum is the number of slots still lacking.
    // With Count 8 and 7 children (6 slots and the tile), 8 - 7 + 1 = 2 more are made.
    while (Content && Item && Backpack().Count - static_cast<int>(Content->childCount()) + 1 > 0) {
        co_await engine::Seconds{kSlotSeconds};
        engine::Node* slot = engine::Node::Instantiate(*Item, Content);
        slot->SetName(kSlotName);
        slot->SetLocalScale({1, 1, 1});
        const auto& list = Backpack().List;
        // The new slot is already counted and the buy tile is no slot, hence 2 less: the seventh
        // slot makes 8 children and shows entry 6. The list is read after the wait, so an item
        // taken out meanwhile does not appear.
        const size_t entry = Content->childCount() - 2;
        ItemInit(*slot, entry < list.size() ? &list[entry] : nullptr);
        if (BuyItem) BuyItem->SetAsLastSibling();
        BuyItemInit();
    }
}

void KnapsackPanel::AllItemInit() {
    const auto& list = Backpack().List;
    const std::vector<engine::Node*> slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) ItemInit(*slots[i], i < list.size() ? &list[i] : nullptr);
}

void KnapsackPanel::ItemInit(engine::Node& slot, const PieceData* entry) {
    engine::Node* icon = slot.Find("icon");
    // A slot is filled again after a change in the list; without this an old listener would stay
    // and one tap would act twice.
    ExtendTools::RemoveAllListener(&slot);
    // An empty slot is no control at all: it neither takes a press nor counts as a button.
    if (auto* press = slot.GetComponent<engine::Button>()) press->SetInteractable(entry != nullptr);
    if (engine::Image* hit = ImageOf(&slot)) hit->SetRaycastTarget(entry != nullptr);
    NodeLookup::Show(slot.Find("tip"), entry != nullptr);
    NodeLookup::Show(icon, entry != nullptr);
    if (!entry) return;
    const MergeItemInfoExcelItem* row = PanelParts::Row(canvasMgr(), entry->ItemId);
    if (engine::Image* image = ImageOf(icon)) {
        image->SetSprite(row ? row->Icon : std::string());
        image->SetNativeSize();
        UtilTools::SetAdaptIconSize(image, {kIconFit, kIconFit});
    }
    // The id is copied because the entry's address does not outlast a change of the list.
    const int itemId = entry->ItemId;
    ExtendTools::AddListener(&slot, [this, itemId] { OnClickedItemBtn(itemId); });
}

void KnapsackPanel::BuyItemInit() { NodeLookup::Write(BuyText, BackDiamond()); }

void KnapsackPanel::OnClickedItemBtn(int itemId) {
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (!board) return;
    if (!board->IsCreatePiece()) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kBoardFullToast);
        return;
    }
    auto& list = Backpack().List;
    const auto it = std::find_if(list.begin(), list.end(), [itemId](const PieceData& e) { return e.ItemId == itemId; });
    if (it == list.end()) return;
    // Copied before the erase, which ends the life of the entry that `it` points at.
    const PieceData data = *it;
    list.erase(it);
    CreatePiece(data);
    AllItemInit();
    PlayerDataManager::Save();
}

void KnapsackPanel::CreatePiece(PieceData data) {
    CheckerboardPanel* board = CheckerboardPanel::Find();
    // A cooldown that ran out while the item was stored ends here: at Now() 500 a buried entry
    // with Time 480 comes back as Normal with no timer.
    if (data.Status == PieceState::Burial && CheckerboardPanel::Now() >= data.Time) {
        data.Time = -1;
        data.TargetTime = 0;
        data.Status = PieceState::Normal;
    }
    // A stored index off the board (a record made in the backpack) searches from the first cell.
    const int from = data.Index >= 0 && data.Index < CheckerboardPanel::kCells ? data.Index : 0;
    data.Index = board->BackClosestIndex(BoardCells::Column(from), BoardCells::Row(from), -1, false);
    Piece* piece = board->CreatePiece(data, data.Index, false, false, -1);
    if (!piece) return;
    PieceList.push_back(piece->handle<Piece>());
    piece->node()->SetActive(true);
    board->CheckAuto();
    board->AppearNewPieceCheck(data.ItemId);
    board->ApplicationPause();
    board->BtnInit(data.Index);
}

void KnapsackPanel::OnClickedBuyBtn() {
    const int price = BackDiamond();
    CanvasMgr* mgr = canvasMgr();
    const int diamond = PlayerDataManager::playerData().Diamond;
    if (diamond < price) {
        engine::Log::Info("KnapsackPanel: a slot costs ", price, " diamonds; ", price - diamond, " are missing");
        if (mgr) mgr->ShowNotEnoughDiamondPanel(price - diamond);
        return;
    }
    // The handle reads null if the panel is gone when the player confirms, and the captured price
    // keeps the charge equal to the amount tested above.
    if (mgr) mgr->ShowBuyKnapsackPanel([handle = handle<KnapsackPanel>(), price] {
        if (KnapsackPanel* self = handle.get()) self->Buy(price);
    });
}

void KnapsackPanel::Buy(int price) {
    const auto& change = UtilTools::getInstance().rewardRoutes.ChangeDiamond;
    if (change) change(-price, true);
    ++Backpack().Count;
    PlayerDataManager::Save();
    // GrowSlots tests the count before it waits, so two running routines could both see one slot
    // lacking and add two.
    if (grow_) StopRoutine(grow_);
    ContentInit();
}

void KnapsackPanel::OnClickedCloseBtn() {
    HideAni([this] {
        DisableInit();
        node()->SetActive(false);
        CheckerboardPanel* board = CheckerboardPanel::Find();
        Piece* last = nullptr;
        // A destroyed piece goes back to the pool and its handle may still lead to it, so
        // IsDestroy is tested too.
        for (const auto& held : PieceList)
            if (Piece* piece = held.get(); piece && !piece->IsDestroy) {
                piece->ShowEffect(Piece::Effect::Knapsack);
                last = piece;
            }
        if (board && last) board->SetChooseIndex(last->Data.Index);
        if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox("");
    });
}

}  // namespace game
