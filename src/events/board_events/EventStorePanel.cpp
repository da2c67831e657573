/*
 * Runs an event shop as a three by three grid over the record's StoreList, where a cell's index is
 * also its entry's index. Init draws a list when there is none and then fills the cells, the price
 * button and the video button from the record. Buying takes one from an entry's stock and puts the
 * item into the record's chest list. The paid draw and the video draw both change the record first
 * and then go through RefreshData, which replaces the list, saves and redraws the cells.
 */
#include "events/board_events/EventStorePanel.h"

#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceFunctionType.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventGoods.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreActions.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr int kTitleRow = 8;
constexpr int kFreeRow = 14;
constexpr int kSoldRow = 1;
constexpr int kToolRow = 47;
constexpr float kCellGap = 220;
constexpr float kRowGap = 290;
// 12 × 2^27 is 1610612736 and still fits a 32-bit int; one more doubling would pass 2147483647. A
// change to kBasePrice needs this limit worked out again.
constexpr int kMaxDoublings = 27;

}  // namespace

int EventStorePanel::DrawPrice(int refreshCount) {
    // A negative count is treated as 0, since shifting by a negative amount is undefined. Counts
    // 0, 1 and 3 give 12, 24 and 96.
    const int doublings = refreshCount < 0 ? 0 : std::min(refreshCount, kMaxDoublings);
    return kBasePrice << doublings;
}

engine::Vec3 EventStorePanel::CellPosition(int k) {
    // The remainder gives the column and the quotient the row, centred on the middle cell: k = 0
    // lands at (-220, 290), k = 4 at (0, 0) and k = 8 at (220, -290).
    return {static_cast<float>(k % 3) * kCellGap - kCellGap, kRowGap - static_cast<float>(k / 3) * kRowGap, 0};
}

void EventStorePanel::AwakeInit() {
    Write("bg/TitleText", kTitleRow);
    Write("bg/DescText", spec_->storeDescRow);
    Write("bg/VideoBtn/FreeText", kFreeRow);
    Content = At("bg/Content");
    VideoBtn = At("bg/VideoBtn");
    On("bg/CloseBtn", &EventStorePanel::OnClickedCloseBtn);
    // The two draw handlers return bool, while On accepts only void methods, so they are bound
    // through lambdas that drop the result. The handle turns a click after the panel's destruction
    // into nothing.
    BindButton("bg/DiamondBtn", [self = handle<EventStorePanel>()] {
        if (EventStorePanel* panel = self.get()) panel->OnClickedDiamondBtn();
    });
    BindButton("bg/VideoBtn", [self = handle<EventStorePanel>()] {
        if (EventStorePanel* panel = self.get()) panel->OnClickedVideoBtn();
    });
    // This has to follow the lookup of Content above, as ItemsInit returns at once while Content
    // is null.
    ItemsInit();
}

void EventStorePanel::ItemsInit() {
    if (!Content) return;
    for (int k = 0; k < kCells; ++k) {
        engine::Node* cell = StoreUi::Slot(Content, k);
        if (!cell) return;
        cell->SetLocalPosition(CellPosition(k));
        // Each button captures its own k by value, which ties it to the entry of the same index
        // for the panel's whole life, however often the list is redrawn.
        StoreUi::OnClick(cell->Find("btn"), [self = handle<EventStorePanel>(), k] {
            if (EventStorePanel* panel = self.get()) panel->OnClickedItemBtn(k);
        });
    }
}

engine::Node* EventStorePanel::Cell(int index) const {
    return Content && index >= 0 && index < Content->childCount() ? Content->GetChild(index) : nullptr;
}

void EventStorePanel::DrawList() {
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    // Without a canvas or its tables nothing is drawn and the list stays as it was; an empty one
    // then leaves the cells hidden.
    if (tables) BoardEventLife(*spec_, *tables).RefreshStore(canvasMgr(), false);
}

void EventStorePanel::Init(const std::any& data) {
    // A list already in the record is kept, with the stock left in it, so reopening the shop gives
    // no new goods. The draw comes first because the cells and the video button below read the
    // list.
    if (Record().StoreList.empty()) DrawList();
    EventCountdownPanel::Init(data);
    ContentInit();
    BtnTextInit();
    VideoInit();
}

// The time left until the list is drawn anew.
std::string EventStorePanel::TimeText() {
    const CanvasMgr* mgr = canvasMgr();
    const int64_t next = mgr ? mgr->refreshTime() : 0;
    return UtilTools::TimeCountDown(static_cast<int>(next - NetworkMgr::GetTime()));
}

void EventStorePanel::ContentInit() {
    for (int k = 0; k < kCells; ++k) ItemInit(k);
}

// A cell without an entry (no list outside the event, or a short draw) is not drawn at all: an
// empty card would read as goods missing from it.
void EventStorePanel::ItemInit(int index) {
    engine::Node* cell = Cell(index);
    if (!cell) return;
    const auto& list = Record().StoreList;
    // The entry is null past the end of a short list, and the row is null as well when the item
    // has no merge row. Both cases hide the cell.
    const StoreSavePieceData* entry = index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
    const MergeItemInfoExcelItem* row = entry ? PanelParts::Row(canvasMgr(), entry->ItemId) : nullptr;
    cell->SetActive(row != nullptr);
    // This switches the parts as a block; the calls further down then choose among tip, btn and
    // desc, so they must come after it.
    for (const char* part : {"text", "tip", "btn", "desc", "icon"}) StoreUi::ShowAt(cell, part, row != nullptr);
    if (!row) {
        // The glow belongs to the first cell, so only that cell's state may switch it off.
        if (index == 0) SetToolEffectStatus(false, cell->localPosition());
        return;
    }
    const bool normal = static_cast<PieceFunctionType>(row->ItemCate) == PieceFunctionType::Normal;
    StoreUi::WriteAt(cell, "text", StoreUi::Left(*this, std::to_string(entry->Count)));
    if (auto* text = NodeLookup::TextAt(*cell, "text", spec_->storePanel))
        text->SetColor(normal ? StoreUi::Rgb(165, 98, 72) : StoreUi::Rgb(69, 87, 45));
    // A stock below 1 shows the sold sign and a stock of 1 or more the buy button, so the two
    // never show together.
    StoreUi::ShowAt(cell, "tip", entry->Count < 1);
    StoreUi::WriteAt(cell, "tip/text", StoreUi::Text(*this, kSoldRow));
    StoreUi::ShowAt(cell, "btn", entry->Count > 0);
    StoreUi::WriteAt(cell, "btn/text", "<sprite=0> " + std::to_string(row->ShopGems));
    StoreUi::ShowAt(cell, "desc", !normal);
    StoreUi::WriteAt(cell, "desc", StoreUi::Text(*this, kToolRow));
    if (engine::Node* icon = cell->Find("icon")) {
        NodeLookup::SetIcon(icon, row->Icon);
        // The native size is taken from the sprite, so this must follow SetIcon.
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetNativeSize();
    }
    if (auto* bg = cell->GetComponent<engine::Image>()) bg->SetSprite(normal ? kNormalBg : kToolBg);
    if (index == 0 && spec_->storeToolEffect) SetToolEffectStatus(!normal, cell->localPosition());
}

void EventStorePanel::SetToolEffectStatus(bool status, engine::Vec3 at) {
    engine::Node* effect = ToolEffect.get();
    // Hiding never creates the glow. It is made on the first show, or again if the node behind the
    // handle has gone.
    if (!status) return NodeLookup::Show(effect, false);
    if (!effect) {
        // The glow frames the cell from behind the cells.
        engine::Node* parent = Content && Content->parent() ? Content->parent() : node();
        effect = engine::Resources::Instantiate("prefab/Tool", parent);
        if (!effect) return;
        effect->SetLocalScale({1, 1, 1});
        // `at` is relative to Content, but the glow hangs under Content's parent, so Content's own
        // offset is added. With Content at (0, -40) and the cell at (-220, 290), the glow goes to
        // (-220, 250). It is placed at creation only, which suffices because ItemInit passes the
        // first cell alone.
        const engine::Vec3 origin = Content && Content->parent() ? Content->localPosition() : engine::Vec3{};
        effect->SetLocalPosition(origin + at);
        // Taking over Content's index moves Content one place later, which puts the glow behind
        // the cells.
        if (Content && Content->parent()) effect->SetSiblingIndex(Content->GetSiblingIndex());
        ToolEffect = effect->handle();
    }
    effect->SetActive(true);
}

void EventStorePanel::BtnTextInit() {
    // The diamond says what the number costs, as on the goods' own buttons.
    NodeLookup::WriteText(At("bg/DiamondBtn/BtnText"), "<sprite=0> " + std::to_string(DrawPrice(Record().RefreshCount)));
}

// The button shows while the video draw is unused and there is a list to replace. It has to be
// called again after RefreshVideo changes.
void EventStorePanel::VideoInit() { NodeLookup::Show(VideoBtn, !Record().RefreshVideo && !Record().StoreList.empty()); }

bool EventStorePanel::OnClickedItemBtn(int index) {
    AliceData& data = Record();
    if (index < 0 || index >= static_cast<int>(data.StoreList.size())) return false;
    // This is a reference into StoreList: the stock change below reaches the record directly, and
    // the list must not be redrawn while it is in use.
    StoreSavePieceData& entry = data.StoreList[static_cast<size_t>(index)];
    const MergeItemInfoExcelItem* row = PanelParts::Row(canvasMgr(), entry.ItemId);
    if (!row || entry.Count < 1) return false;
    const int price = row->ShopGems;
    PlayerData& player = Player();
    CanvasMgr* mgr = canvasMgr();
    if (player.Diamond < price) {
        // The panel is told the shortfall: a price of 30 against 12 diamonds passes 18.
        if (mgr) mgr->ShowNotEnoughDiamondPanel(price - player.Diamond);
        return false;
    }
    engine::Node* cell = Cell(index);
    StoreUi::ChangeDiamond(-price);
    StoreActions::FeedSpentDiamonds(price, cell ? cell->position() : engine::Vec3{});
    entry.Count -= 1;
    data.ChestData.push_back(row->Id);
    // The save comes after the charge, the stock and the chest entry have all changed, so it does
    // not store a half-made purchase.
    PlayerDataManager::Save();
    ItemInit(index);
    EventGoods::FlyToChest(*spec_, cell ? cell->Find("icon") : nullptr, row->Id, 1);
    OnClickedCloseBtn();
    return true;
}

// Outside the event the draw finds nothing, so it costs nothing.
bool EventStorePanel::OnClickedDiamondBtn() {
    if (!EventGoods::Running(*spec_)) {
        engine::Log::Info(spec_->storePanel, ": the event is not running; no draw and no charge");
        return false;
    }
    AliceData& data = Record();
    // The price is read before RefreshCount rises: the first draw costs 12, and BtnTextInit then
    // shows 24 for the next.
    const int price = DrawPrice(data.RefreshCount);
    PlayerData& player = Player();
    if (player.Diamond < price) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowNotEnoughDiamondPanel(price - player.Diamond);
        return false;
    }
    StoreUi::ChangeDiamond(-price);
    data.RefreshCount += 1;
    RefreshData();
    BtnTextInit();
    return true;
}

bool EventStorePanel::OnClickedVideoBtn() {
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (Record().RefreshVideo || !EventGoods::Running(*spec_) || !bridge) return false;
    const std::string code = std::to_string(spec_->activity);
    bridge->SendUmengEvent(code);
    // The panel may be gone when the callback runs, hence the handle. RefreshVideo is tested again
    // inside, so a second callback gives no second draw, and it is set before RefreshData so that
    // the save there includes it.
    bridge->ShowVideo([held = handle<EventStorePanel>(), code] {
        EventStorePanel* panel = held.get();
        if (!panel || panel->Record().RefreshVideo) return;
        if (PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(code);
        panel->Record().RefreshVideo = true;
        panel->VideoInit();
        panel->RefreshData();
    }, nullptr);
    return true;
}

void EventStorePanel::RefreshData() {
    if (Content) {
        // A scale tween still running from an earlier draw would work against the new one, so it
        // is stopped before the scale is reset.
        engine::Tweens::Kill(Content);
        Content->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(Content, engine::Vec3::One(), 0.3f).SetEase(engine::Ease::OutBack);
    }
    Record().StoreList.clear();
    DrawList();
    // This save also stores what the callers changed beforehand, RefreshCount or RefreshVideo;
    // neither of them saves by itself.
    PlayerDataManager::Save();
    ContentInit();
}

}  // namespace game
