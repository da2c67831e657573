/*
 * Fills the strip under an event board with the selected piece's name, description, price and
 * buttons, and carries out what those buttons do. Describe turns a piece's record and item row
 * into a View without touching the scene, BtnInit asks for that View, and Apply writes it to the
 * nodes and keeps it in shown. The click handlers look the piece up again through the board's
 * ChooseIndex, so the selection has to be set before the strip is filled. Selling or deleting
 * keeps a copy of the record in DeletePiece, from which the undo button rebuilds the piece.
 */
#include "events/board_events/EventDetailsStrip.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "board/BubblePanel.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardClock.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"
#include "events/board_events/EventProducer.h"
#include "events/board_events/EventTaskStrip.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

// A cell index is row * 7 + column, so cell 31 is column 3 of row 4.
constexpr int kCols = 7;
// Under Easter rules these two ids take text rows 3092 and 3093 in place of the row from
// GetDToolLanguage.
constexpr int kEasterDemandA = 100122;
constexpr int kEasterDemandB = 100123;

// Picks the opening words by whether the item can still level up: level 3 of 5 gives row 23, level
// 5 of 5 gives row 22.
std::string Prefix(const MergeItemInfoExcelItem& row, const EventDetailsStrip::Language& text) {
    return text(row.Level < row.MaxLevel ? 23 : 22);
}

// A price of zero offers deletion and a price of one or more offers a sale; a negative price
// offers neither. The two click handlers test the same limits again before removing anything.
void SellOrDelete(const MergeItemInfoExcelItem& row, EventDetailsStrip::View& v) {
    if (row.ShopCoin == 0) v.del = true;
    else if (row.ShopCoin >= 1) {
        v.sell = true;
        v.sellCoins = row.ShopCoin;
    }
}

// Ids outside the map share row 433, while 156, for example, gives 587.
int PropRow(int itemId) {
    static const std::map<int, int> rows{{152, 430}, {153, 431}, {154, 432}, {156, 587}, {174, 868}};
    const auto it = rows.find(itemId);
    return it == rows.end() ? 433 : it->second;
}

engine::Text* TextOf(engine::Node* n) { return n ? n->GetComponent<engine::Text>() : nullptr; }

}  // namespace

// Ids 1959 to 1968 map in order onto rows 565 to 574, so 1962 gives 568.
int EventDetailsStrip::GetDToolLanguage(int id) { return id >= 1959 && id <= 1968 ? 565 + (id - 1959) : 1959; }

// Groups repeated ids into one entry in order of first appearance. A demand of {5, 5, 8} with {5}
// missing gives item 5 as 1 of 2 and item 8 as 1 of 1.
std::vector<EventDetailsStrip::Demand> EventDetailsStrip::Demands(const std::vector<int>& demand, const std::vector<int>& missing) {
    std::vector<Demand> list;
    for (const int id : demand) {
        auto it = std::find_if(list.begin(), list.end(), [id](const Demand& d) { return d.itemId == id; });
        if (it == list.end()) list.push_back({id, 0, 0});
        // The search runs again because push_back may have moved the vector's storage and left the
        // first iterator invalid.
        ++std::find_if(list.begin(), list.end(), [id](const Demand& d) { return d.itemId == id; })->needed;
    }
    for (Demand& d : list) {
        const int left = static_cast<int>(std::count(missing.begin(), missing.end(), d.itemId));
        d.delivered = d.needed - left;
    }
    // The strip has two icon and text pairs, so only the first two distinct items are kept.
    if (list.size() > 2) list.resize(2);
    return list;
}

// Status is decided first: bubble, unlock, burial and boxed pieces return early with their own
// view. The remaining statuses are described by item category. Text comes in through the callback,
// so the result depends only on the arguments.
EventDetailsStrip::View EventDetailsStrip::Describe(const BoardEventRow& spec, const PieceData& data,
                                                    const MergeItemInfoExcelItem& row, int spendDiamond,
                                                    const Language& text) {
    View v;
    const auto kind = static_cast<PieceFunctionType>(row.ItemCate);
    const bool outputs = !row.GenerateIds.empty();
    const bool easter = spec.easterRules;
    switch (data.Status) {
        case PieceState::Bubble:
            v.speed = v.bubble = true;
            v.speedPrice = spendDiamond;
            v.desc = text(42);
            return v;
        case PieceState::Unlock:
            v.unlock = true;
            // The table value is multiplied by 60 for the countdown text, so 5 becomes 300
            // seconds; an empty list gives 0.
            v.unlockTime = row.CD.empty() ? 0 : row.CD[0] * 60;
            v.desc = Prefix(row, text) + text(27);
            return v;
        case PieceState::Burial:
            v.speed = true;
            // An empty price list yields 0, which Apply shows as text row 14 instead of a number.
            v.speedPrice = row.CDGems.empty() ? 0 : row.CDGems[0];
            if (kind == PieceFunctionType::DTool) v.desc = text(GetDToolLanguage(row.Id));
            else v.desc = Prefix(row, text) + text(kind == PieceFunctionType::AutoTool ? 24 : 20);
            return v;
        // Boxed pieces get no buttons and no description here; BtnInit keeps the text that was
        // already on the strip.
        case PieceState::Boxed:
            return v;
        default:
            break;
    }
    switch (kind) {
        case PieceFunctionType::Tool:
        case PieceFunctionType::AutoTool:
            SellOrDelete(row, v);
            // Speeding up is offered only while time is left to skip and the row has a price for
            // it.
            if (data.Time > 0 && !row.CDGems.empty()) {
                v.speed = true;
                v.speedPrice = row.CDGems[0];
            }
            // The extra sentence about output appears only when the row lists something to
            // generate.
            v.desc = Prefix(row, text) + (outputs ? text(kind == PieceFunctionType::Tool ? 20 : 24) : std::string());
            break;
        case PieceFunctionType::Normal:
            SellOrDelete(row, v);
            v.desc = Prefix(row, text);
            break;
        case PieceFunctionType::Res:
            // Row 21 is a template: |A| becomes the coin value and |B| the item's own name.
            v.desc = Prefix(row, text) +
                     ExtendTools::ReplaceAll(ExtendTools::ReplaceAll(text(21), "|A|", std::to_string(row.ShopCoin)), "|B|",
                                             text(row.NameRow()));
            break;
        case PieceFunctionType::Box:
            SellOrDelete(row, v);
            v.desc = outputs ? text(20) : std::string();
            // A box passes its own merge rule only when full, which the caller tells by the row.
            if (row.Level >= row.MaxLevel) v.desc += text(22);
            break;
        case PieceFunctionType::PickBox:
            SellOrDelete(row, v);
            v.desc = text(26);
            break;
        case PieceFunctionType::DTool: {
            SellOrDelete(row, v);
            v.dtool = true;
            // The demand comes from the piece's own record in events that fill DToolInput, and
            // from the item row in the others. The icon click handler makes the same choice.
            const std::vector<int>& demand = spec.fillsDToolInput ? data.DToolInput : row.Input;
            // DTool holds the ids still to be delivered. Once it is empty, no demand icons are
            // listed and the description gains row 20 instead.
            if (!data.DTool.empty()) v.demands = Demands(demand, data.DTool);
            if (easter) {
                const int first = row.Id == kEasterDemandA ? 3092 : row.Id == kEasterDemandB ? 3093 : GetDToolLanguage(row.Id);
                v.desc = text(first) + (data.DTool.empty() ? "," + text(20) : std::string());
            } else {
                v.desc = (data.DTool.empty() ? text(20) : std::string()) + text(GetDToolLanguage(row.Id));
            }
            break;
        }
        case PieceFunctionType::Prop:
            v.desc = text(22) + "," + text(PropRow(row.Id));
            break;
        case PieceFunctionType::Card: {
            SellOrDelete(row, v);
            const bool prefix = row.Level < row.MaxLevel;
            // Merge type 45 uses row 703 below the top level and 702 at it; other cards use 705
            // and 704.
            const int body = row.MergeType == 45 ? (prefix ? 703 : 702) : (prefix ? 705 : 704);
            v.desc = (prefix ? text(23) + "," : std::string()) + text(body);
            break;
        }
    }
    // A disabled piece keeps its description and its demand icons but loses the action buttons
    // chosen above.
    if (data.Status == PieceState::Disable) v.speed = v.bubble = v.sell = v.del = v.unlock = false;
    return v;
}

// Only the Bat text uses count; the other types are plain language rows.
std::string EventDetailsStrip::BackLanuage(CheckerboardPanelTextType type, int count, const Language& text) {
    switch (type) {
        case CheckerboardPanelTextType::EmptyPiece: return text(36);
        case CheckerboardPanelTextType::Charge: return text(98);
        case CheckerboardPanelTextType::Knapsack: return text(99);
        case CheckerboardPanelTextType::Open: return text(43);
        case CheckerboardPanelTextType::NoneSave: return text(29);
        case CheckerboardPanelTextType::Lock: return text(6);
        case CheckerboardPanelTextType::NoUnlock: return text(133);
        case CheckerboardPanelTextType::Bat: return "<sprite=0>+" + std::to_string(count);
    }
    return text(-1);
}

// Length of a wave that spreads from a cell over 7 columns and 9 rows: the distance to the
// farthest corner plus one step. Cell 31 in the middle gives 3 + 4 + 1 = 8 steps, corner cell 0
// gives 6 + 8 + 1 = 15.
EventDetailsStrip::Wave EventDetailsStrip::WaveFrom(int index) {
    const int c = index % kCols, r = index / kCols;
    return {static_cast<float>(std::max(6 - c, c) + std::max(8 - r, r) + 1) * kWaveStep};
}

// The delay grows by one step per column and per row, without diagonals: from cell 0 to cell 62 it
// is 6 + 8 = 14 steps, one less than WaveFrom gives for cell 0.
float EventDetailsStrip::WaveDelay(int from, int to) {
    const int d = std::abs(from % kCols - to % kCols) + std::abs(from / kCols - to / kCols);
    return static_cast<float>(d) * kWaveStep;
}

// --- the view

void EventDetailsStrip::Install(EventBoardPanel& board) {
    // Without this node the board's btnInit and hint slots are left as they are, and the board
    // runs on without a strip.
    engine::Node* root = board.node()->Find("bg/Strip");
    if (!root) {
        engine::Log::Error(board.spec().panel, ": no bg/Strip; the board has no details strip");
        return;
    }
    EventDetailsStrip* strip = root->AddComponent<EventDetailsStrip>(board);
    strip->Bind();
    // The slots live in the board and may outlast the strip, so they hold a handle and do nothing
    // once it resolves to null.
    const engine::Handle<EventDetailsStrip> self = strip->handle<EventDetailsStrip>();
    board.parts.btnInit = [self](EventPiece* piece) {
        if (EventDetailsStrip* s = self.get()) s->BtnInit(piece);
    };
    board.parts.hint = [self](engine::Vec3 at, CheckerboardPanelTextType type) {
        if (EventDetailsStrip* s = self.get()) s->ShowCheckerboardText(at, type, 0);
    };
}

EventDetailsStrip* EventDetailsStrip::Of(const EventBoardPanel& board) {
    engine::Node* root = board.node()->Find("bg/Strip");
    return root ? root->GetComponent<EventDetailsStrip>() : nullptr;
}

engine::Node* EventDetailsStrip::Find(const char* path) const { return node()->Find(path); }

void EventDetailsStrip::Bind() {
    const engine::Handle<EventDetailsStrip> self = handle<EventDetailsStrip>();
    const std::pair<const char*, void (EventDetailsStrip::*)()> buttons[] = {
        {"BtnParent/SpeedBtn", &EventDetailsStrip::OnClickedSpeedBtn},
        {"BtnParent/BubbleBtn", &EventDetailsStrip::OnClickedBubbleBtn},
        {"BtnParent/SellBtn", &EventDetailsStrip::OnClickedSellBtn},
        {"BtnParent/DeleteBtn", &EventDetailsStrip::OnClickedDeleteBtn},
        {"BtnParent/RevokeBtn", &EventDetailsStrip::onClickedRevokeBtn},
        {"BtnParent/UnlockBtn", &EventDetailsStrip::OnClickedUnlockBtn},
        {"Tag", &EventDetailsStrip::OnClickedTipBtn}};
    // Nodes missing from the scene are skipped. The handler is copied by an init capture because a
    // structured binding cannot be captured by name in C++17.
    for (const auto& [path, handler] : buttons)
        if (engine::Node* button = Find(path))
            ExtendTools::AddListener(button, [self, handler = handler] {
                if (EventDetailsStrip* s = self.get()) (s->*handler)();
            });
    for (int entry = 0; entry < 2; ++entry)
        if (engine::Node* icon = Find(entry == 0 ? "DTool/icon1" : "DTool/icon2"))
            ExtendTools::AddListener(icon, [self, entry] {
                if (EventDetailsStrip* s = self.get()) s->OnClickedDToolIconBtn(entry);
            });
}

// The piece is looked up on each call rather than stored, so a piece that has left the map is not
// returned. A negative ChooseIndex means no selection.
EventPiece* EventDetailsStrip::Selected() const {
    return board_->ChooseIndex >= 0 ? board_->Pieces.Find(board_->ChooseIndex) : nullptr;
}

// Filling or clearing the strip starts here, so nothing from the previous piece stays visible.
// This hides the undo icon and button too.
void EventDetailsStrip::HideBtn() {
    for (const char* path : {"BtnParent/SpeedBtn", "BtnParent/BubbleBtn", "BtnParent/SellBtn", "BtnParent/DeleteBtn",
                             "BtnParent/RevokeBtn", "BtnParent/UnlockBtn", "RevokeIcon", "Tag", "DTool", "TipDescText"})
        NodeLookup::Show(Find(path), false);
}

void EventDetailsStrip::Clear() {
    HideBtn();
    shown = View{};
    DescInit(board_->Language(kNothingRow), 0, -7);
}

// Fits the description into the space the buttons leave: each takes 78 from a width of 450, and
// the undo icon takes 85 more and shifts the text right by 85. Two buttons leave 294; one button
// with the undo icon leaves 287. RevokeIcon must therefore be shown or hidden before this call.
void EventDetailsStrip::DescInit(const std::string& str, int sum, float iy) {
    shown.desc = str;
    engine::Node* rect = Find("DescRect");
    if (!rect) return;
    const bool revoke = NodeLookup::IsShown(Find("RevokeIcon"));
    rect->SetSizeDelta({450.f - 78.f * static_cast<float>(sum) - (revoke ? 85.f : 0.f), 80});
    rect->SetLocalPosition({revoke ? -129.f : -214.f, iy, 0});
    NodeLookup::WriteText(Find("DescRect/DescText"), str);
}

void EventDetailsStrip::BtnInit(EventPiece* piece) {
    HideBtn();
    // A null piece or one without an item row leaves the buttons hidden and the description
    // untouched.
    if (!piece || !piece->MergeInfo) return;
    const MergeItemInfoExcelItem& row = *piece->MergeInfo;
    NodeLookup::Show(Find("Tag"), true);
    NodeLookup::WriteText(Find("NameText"), board_->Language(row.NameRow()) + "(lv." + std::to_string(row.Level) + ")");
    const EventBoardPanel* board = board_;
    View v = Describe(board_->spec(), piece->Data, row, piece->SpendDiamond(), [board](int r) { return board->Language(r); });
    // The old description is carried into shown and Apply is skipped, so the text on screen and
    // the stored view still agree.
    if (piece->Data.Status == PieceState::Boxed) {
        v.desc = shown.desc;
        shown = v;
        return;
    }
    // This part of a box's text needs the live piece's merge test, which Describe cannot make from
    // the record alone. Bubbles are left out because their text is about the bubble.
    if (piece->Category() == PieceFunctionType::Box && piece->Data.Status != PieceState::Bubble &&
        row.Level < row.MaxLevel && piece->IsMerge(row.Id))
        v.desc += board_->Language(23);
    Apply(v);
}

void EventDetailsStrip::Apply(const View& v) {
    NodeLookup::Show(Find("BtnParent/SpeedBtn"), v.speed);
    if (v.speed) {
        // The time is read from the piece at ChooseIndex, not from the view, so the selection must
        // already point at the piece being shown; with none selected it is 0.
        board_->SpeedDownTime = Selected() ? Selected()->Data.Time : 0;
        NodeLookup::WriteText(Find("BtnParent/SpeedBtn/SpeedBtnCountText"),
                              v.speedPrice < 1 ? board_->Language(14) : std::to_string(v.speedPrice));
    }
    NodeLookup::Show(Find("BtnParent/BubbleBtn"), v.bubble);
    NodeLookup::Show(Find("BtnParent/SellBtn"), v.sell);
    if (v.sell) NodeLookup::WriteText(Find("BtnParent/SellBtn/SellBtnCountText"), "+" + std::to_string(v.sellCoins));
    NodeLookup::Show(Find("BtnParent/DeleteBtn"), v.del);
    NodeLookup::Show(Find("BtnParent/UnlockBtn"), v.unlock);
    if (v.unlock) NodeLookup::WriteText(Find("BtnParent/UnlockBtn/UnlockBtnText"), UtilTools::TimeCountDown(v.unlockTime));
    NodeLookup::Show(Find("DTool"), v.dtool);
    if (v.dtool) {
        for (int i = 0; i < 2; ++i) {
            // Slots beyond the demand list are hidden, so one demand shows one icon and its count,
            // such as "1/2", coloured once complete.
            const bool on = i < static_cast<int>(v.demands.size());
            engine::Node* icon = Find(i == 0 ? "DTool/icon1" : "DTool/icon2");
            engine::Node* text = Find(i == 0 ? "DTool/text1" : "DTool/text2");
            NodeLookup::Show(icon, on);
            NodeLookup::Show(text, on);
            if (!on) continue;
            const Demand& d = v.demands[i];
            if (const MergeItemInfoExcelItem* item = board_->Row(d.itemId)) NodeLookup::SetIcon(icon, item->Icon);
            if (engine::Text* t = TextOf(text)) {
                t->SetText(std::to_string(d.delivered) + "/" + std::to_string(d.needed));
                t->SetColor(d.complete() ? kDeliveredColor : engine::Color::White());
            }
        }
    }
    // The whole view is stored before DescInit, which then writes its description into shown
    // again.
    shown = v;
    DescInit(v.desc, v.Buttons(), -7);
}

// Sale and deletion share this path and differ in the coins and the closing text. Coins, icon and
// position are read before the piece leaves the board, and nothing reads the piece after that
// until Destroy.
void EventDetailsStrip::Remove(bool sell) {
    EventPiece* piece = Selected();
    if (!piece || !piece->MergeInfo) return;
    const int coins = sell ? piece->MergeInfo->ShopCoin : 0;
    const std::string sprite = piece->MergeInfo->Icon;
    const engine::Vec3 from = board_->PanelPosition(piece->Data.Index);
    // Each removal overwrites the previous copy, so only the latest one can be undone.
    DeletePiece = piece->Data;
    board_->DeleteIndex(piece->Data.Index, true);
    board_->AppearNewPieceCheck();
    board_->ApplicationPause();
    board_->SetChooseIndex(-1);
    // The undo nodes are shown after the selection is dropped, because a refill of the strip hides
    // them. They also have to be visible before DescInit measures the space.
    NodeLookup::Show(Find("RevokeIcon"), true);
    NodeLookup::SetIcon(Find("RevokeIcon"), sprite);
    NodeLookup::Show(Find("BtnParent/RevokeBtn"), true);
    // The price on the undo button appears only when the removal paid coins.
    NodeLookup::Show(Find("BtnParent/RevokeBtn/RevokeBtnImg"), coins > 0);
    NodeLookup::Show(Find("BtnParent/RevokeBtn/RevokeBtnText"), coins > 0);
    NodeLookup::WriteText(Find("BtnParent/RevokeBtn/RevokeBtnText"), "-" + std::to_string(coins));
    DescInit(board_->Language(sell ? kSoldRow : kDeletedRow), 1, 0);
    if (coins > 0) PayFlying(from, coins);
    piece->Destroy();
}

// The sale's coins are added as their flight starts; the top bar's counter moves when the
// icons land, as on the main board. The gain stays out of other events' coin counts.
void EventDetailsStrip::PayFlying(engine::Vec3 from, int coins) const {
    const auto pay = [coins] {
        if (Interface* hud = Interface::getInstance()) hud->ChangeGold(coins, true, true, false, false);
    };
    CanvasMgr* mgr = board_->canvasMgr();
    RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    // With no flight layer the same callback runs at once, so the payment does not depend on the
    // animation.
    if (!flights) return pay();
    flights->IconBezier(from, RewardFlights::Coin, coins, pay, 0, nullptr);
}

void EventDetailsStrip::OnClickedSellBtn() {
    const EventPiece* piece = Selected();
    if (piece && piece->MergeInfo && piece->MergeInfo->ShopCoin >= 1) Remove(true);
}

void EventDetailsStrip::OnClickedDeleteBtn() {
    const EventPiece* piece = Selected();
    if (piece && piece->MergeInfo && piece->MergeInfo->ShopCoin == 0) Remove(false);
}

// The coins of the sale go back first: an undo the gold cannot pay is refused.
void EventDetailsStrip::onClickedRevokeBtn() {
    if (!DeletePiece) return;
    const MergeItemInfoExcelItem* row = board_->Row(DeletePiece->ItemId);
    // The refund is worked out from the item row; a missing row or a negative price counts as 0.
    const int coins = row ? std::max(0, row->ShopCoin) : 0;
    // The refusal comes before DeletePiece is taken, so the undo can be tried again once there is
    // enough gold.
    if (Player().Gold < coins) {
        if (CanvasMgr* mgr = board_->canvasMgr()) mgr->ShowText(kUndoRefusedRow);
        return;
    }
    // Taking the record empties DeletePiece at once, so a second click cannot restore the same
    // piece twice.
    PieceData record = *std::exchange(DeletePiece, std::nullopt);
    Interface* hud = Interface::getInstance();
    // On a full board the item goes into the event's chest. Only its id is kept there; the rest of
    // the record, such as its status and time, is dropped.
    if (!board_->IsCreatePiece()) {
        board_->Record().ChestData.push_back(record.ItemId);
        if (EventTaskStrip* strip = EventTaskStrip::Of(*board_)) strip->ChestIconInit(true);
        if (coins > 0 && hud) hud->ChangeGold(-coins, true, false, false, true);
        board_->SetChooseIndex(-1);
        return;
    }
    int cell = record.Index;
    // The piece returns to its old cell unless that is invalid or now holds a piece. The search
    // for another starts from the old column and row, 3 and 4 for cell 31, or from 0 and 0 when
    // the index is invalid.
    if (!EventPieceMap::Valid(cell) || board_->GetIndexEmpty(cell))
        cell = board_->BackClosestIndex(EventPieceMap::Valid(cell) ? cell % kCols : 0,
                                        EventPieceMap::Valid(cell) ? cell / kCols : 0, -1, false);
    EventPiece* piece = board_->CreatePiece(record, cell, false, false, -1);
    if (coins > 0 && hud) hud->ChangeGold(-coins, true, false, false, true);
    board_->SetChooseStatus(true);
    // The cell is selected before BtnInit below, since Apply reads the time through the selection.
    board_->SetChooseIndex(cell);
    if (piece) {
        piece->MergeAnimation();
        BtnInit(piece);
    }
    board_->AppearNewPieceCheck();
    board_->ApplicationPause();
}

void EventDetailsStrip::OnClickedSpeedBtn() {
    EventPiece* piece = Selected();
    if (!piece) return;
    const int price = piece->SpendDiamond();
    // The panel receives the shortfall, not the price: a price of 10 with 4 diamonds asks for 6.
    if (Player().Diamond < price) {
        if (CanvasMgr* mgr = board_->canvasMgr()) mgr->ShowNotEnoughDiamondPanel(price - Player().Diamond);
        return;
    }
    // Without the HUD the diamonds are taken straight from the player's data, so the speed-up is
    // still paid for.
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-price, true);
    else Player().Diamond -= price;
    // What the payment buys depends on the piece: a bubble is bought, the Easter period item has
    // its own purchase, and anything else finishes its burial. The first two are followed by a
    // check for new pieces.
    if (piece->Data.Status == PieceState::Bubble) {
        piece->BuyBubble();
        board_->AppearNewPieceCheck();
    } else if (board_->spec().easterRules && piece->Data.ItemId == EventProducer::kPeriodItem) {
        EventProducer::Buy100064(*piece);
        board_->AppearNewPieceCheck();
    } else {
        piece->BurialFinish(EventBoardClock::Now());
    }
    board_->ApplicationPause();
}

void EventDetailsStrip::OnClickedBubbleBtn() {
    EventPiece* piece = Selected();
    CanvasMgr* mgr = board_->canvasMgr();
    if (!piece || !mgr || !piece->MergeInfo) return;
    // The answer may come long after the click, so the callback holds a handle and breaks the
    // bubble only if the piece still exists.
    const engine::Handle<EventPiece> held = piece->handle<EventPiece>();
    const std::string sprite = piece->MergeInfo->Icon;
    mgr->ShowPanel("BubblePanel", [sprite, held](BasePanel* panel) {
        panel->Init(sprite);
        if (auto* p = dynamic_cast<BubblePanel*>(panel)) p->DataInit([held] {
            if (EventPiece* target = held.get()) target->BubbleBreak();
        });
    });
}

void EventDetailsStrip::OnClickedUnlockBtn() {
    EventPiece* piece = Selected();
    if (!piece) return;
    // While the board reports a piece in unlock status, the click only shows the NoUnlock text at
    // this piece and changes nothing.
    if (board_->IsPieceUnlockStatus()) {
        ShowCheckerboardText(piece->node()->localPosition(), CheckerboardPanelTextType::NoUnlock, 0);
        return;
    }
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("KeyOpen");
    piece->UnlockChangeBurial();
    board_->ApplicationPause();
}

void EventDetailsStrip::OnClickedTipBtn() {
    const EventPiece* piece = Selected();
    if (piece && board_->canvasMgr()) InfoPanel::Show(*board_->canvasMgr(), piece->Data.ItemId, board_->spec().shopId);
}

void EventDetailsStrip::OnClickedDToolIconBtn(int entry) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    const EventPiece* piece = Selected();
    if (!piece || !piece->MergeInfo || !board_->canvasMgr()) return;
    const std::vector<int>& demand = board_->spec().fillsDToolInput ? piece->Data.DToolInput : piece->MergeInfo->Input;
    if (entry < static_cast<int>(demand.size())) InfoPanel::Show(*board_->canvasMgr(), demand[entry], board_->spec().shopId);
}

void EventDetailsStrip::ShowCheckerboardText(engine::Vec3 p, CheckerboardPanelTextType type, int count) {
    // The full-board sound plays even when the popup nodes are missing and no text can be shown.
    if (type == CheckerboardPanelTextType::EmptyPiece)
        if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("BoardFull");
    const EventBoardPanel* board = board_;
    const std::string text = BackLanuage(type, count, [board](int r) { return board->Language(r); });
    if (!board_->PopText || !board_->PopParent) return;
    // Each message is its own copy of the PopText template, so several can be on screen together.
    engine::Node* pop = engine::Node::Instantiate(*board_->PopText, board_->PopParent);
    pop->SetActive(true);
    pop->SetLocalPosition(p);
    pop->SetLocalScale({0, 0, 0});
    NodeLookup::WriteText(pop, text);
    engine::Tweens::Scale(pop, {1, 1, 1}, 0.3f);
    const engine::NodeHandle held = pop->handle();
    // The text grows to full size in 0.3 seconds, rises 100 units in 0.6 and is removed at 1.4,
    // which leaves it still for 0.8 seconds. The handle covers the case where the node is
    // destroyed before the timer fires.
    engine::Tweens::LocalMoveY(pop, p.y + 100, 0.6f).SetEase(engine::Ease::Linear);
    ExtendTools::SetTimeOut(board_, [held] {
        if (engine::Node* n = held.get()) engine::Node::Destroy(n);
    }, 1.4f);
}

}  // namespace game
