/*
 * Runs the strip of order cards on the board: builds it from a prefab, keeps the cards in step
 * with the open orders in the player's data and settles an order when it is handed in. Awake binds
 * the prefab's nodes and joins the board panel above it; tables, canvas, card pool and held counts
 * are reached through that panel, so without it those lookups give null or empty results. Init
 * then fills the strip, Update lays it out and SlowTick refreshes what runs on time. The saved
 * list leads and the cards follow: FillCards makes the missing ones, CheckTask updates and sorts
 * them, and CompleteTask takes the order off, pays and saves.
 */
#include "board/TaskMgr.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "board/BoardEventHooks.h"
#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "board/OrderList.h"
#include "board/StripRow.h"
#include "board/Piece.h"
#include "board/SpecialOrders.h"
#include "board/SpecialTaskItem.h"
#include "board/TaskChest.h"
#include "board/TaskItemMgr.h"
#include "board/TaskSiblingOrder.h"
#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "hud/EventRules.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

const engine::Vec3 kSpecialCardPlace{82, -56, 0};
// How long EmptyTask waits before it shows the empty-orders plate.
constexpr float kEmptyDelay = 0.1f;
constexpr int kOrderTask = 36;
// Added to half the canvas width for UpdateRole: a canvas 1080 wide gives 540 + 112 = 652, a
// little past the screen's edge.
constexpr float kRoleMargin = 112;
// The strip takes its time from the board panel, so order changes and countdowns here share one
// clock.
int Now() { return CheckerboardPanel::Now(); }

}  // namespace

TaskMgr* TaskMgr::Find() {
    return engine::FindInWorld<TaskMgr>();
}

// --- binding

TaskStripHooks& TaskMgr::InstalledHooks() {
    // Built on the first call, so hooks can be installed before any strip exists. Awake takes a
    // copy; what is installed later does not reach a strip that is already awake.
    static TaskStripHooks installed;
    return installed;
}

void TaskMgr::Awake() {
    // Copied before BindBoard, which already calls the `bound` hook.
    hooks = InstalledHooks();
    // If the prefab fails to load, the node fields stay unbound and the board is joined all the
    // same; this is why later methods test Content, ContentSize and the like before use.
    engine::Node* strip = engine::Resources::Instantiate(kStripPrefab, node());
    if (!strip) engine::Log::Error("TaskMgr: no ", kStripPrefab, "; the board shows no orders");
    else BindFields(*strip);
    BindBoard();
}

// The characters show only while their card is on screen.
void TaskMgr::Update() {
    const CanvasMgr* mgr = canvasMgr();
    const float half = (mgr ? mgr->GetCanvasSize().x : 1080) / 2;
    UpdateRole(half + kRoleMargin);
    if (!ContentSize) return;
    // The piggy bank and the challenge widgets stand just past the orders, on the board.
    float reserved = 0;
    if (board_) {
        // The result may be empty when there is no such widget to follow; its gap then counts as
        // 0.
        const auto challenge = BoardEventHooks::FollowOf(Id(Activity::Challenge));
        const std::pair<const engine::Node*, float> widgets[] = {{board_->PiggyDiamond, BoardEventHooks::kPiggyGap},
                                                                 {board_->Challenge, challenge ? challenge->gap : 0}};
        // A widget needs its gap plus the part of it right of its pivot: gap 20, width 200 and
        // pivot 0.5 make 20 + 100 = 120. The larger need of the two is kept, not their sum, and a
        // hidden widget needs nothing.
        for (const auto& [widget, gap] : widgets)
            if (widget && widget->activeInHierarchy())
                reserved = std::max(reserved, gap + (1 - widget->pivot().x) * widget->size().x);
    }
    // The empty-orders plate stands on the cards' container and scrolls with it.
    engine::Node* empty = board_ ? board_->node()->Find("bg/EmptyTask") : nullptr;
    // The plate's width goes into the layout only while it shows; otherwise 0 is passed.
    const bool alone = empty && empty->activeSelf();
    StripRow::LayOut(*ContentSize, half * 2, reserved, alone ? empty->size().x : 0);
    // Comes after LayOut so the plate takes the container's place from this frame's layout. The
    // comparison avoids setting an unchanged position each frame.
    if (alone && Content && empty->position() != Content->position()) empty->SetPosition(Content->position());
}

const PartTable<TaskMgr>& TaskMgr::Parts() {
    using T = TaskMgr;
    // Built once and shared, since it holds member pointers rather than nodes of one strip. Paths
    // start at the prefab's root, so renaming a node there means changing its path here.
    // MissionBtn and MonopolyBtn appear twice: once to fill the field, once to attach the click.
    static const PartTable<T> table(
        "TaskMgr", {NodePart("ContentSize", &T::ContentSize), NodePart("ContentSize/MissionBtn", &T::MissionBtn),
                    NodePart("ContentSize/MissionBtn/MissionBtnTip", &T::MissionBtnTip), NodePart("ContentSize/Chest", &T::Chest),
                    ComponentPart<engine::Image>("ContentSize/Chest/ChestIcon", &T::ChestIcon, PartKind::Image),
                    ComponentPart<engine::Text>("ContentSize/Chest/ChestText", &T::ChestText, PartKind::Text),
                    NodePart("ContentSize/Content", &T::Content), NodePart("ContentSize/SpecityContent", &T::SpecityContent),
                    NodePart("ContentSize/SpecialBtn", &T::SpecialBtn),
                    ComponentPart<engine::Image>("ContentSize/SpecialBtn/SpecialIcon", &T::SpecialIcon, PartKind::Image),
                    NodePart("ContentSize/MonopolyBtn", &T::MonopolyBtn),
                    ComponentPart<engine::Text>("ContentSize/MonopolyBtn/MonopolyText", &T::MonopolyText, PartKind::Text),
                    ComponentPart<engine::Text>("ContentSize/MonopolyBtn/MonopolyCountText", &T::MonopolyCountText,
                                                PartKind::Text),
                    ButtonPart("ContentSize/MissionBtn", &T::OnClickedMissionBtn),
                    ButtonPart("ContentSize/MonopolyBtn", &T::OnClickedMonopolyBtn),
                    ButtonPart("ContentSize/Chest/ChestBtn", &T::OnClickedChestBtn)});
    return table;
}

void TaskMgr::BindFields(engine::Node& strip) {
    Parts().Bind(*this, strip);
    scroll_ = strip.GetComponent<engine::ScrollRect>();
    // SpecialBtn has no button entry in the table, so its click is attached here, after Bind has
    // filled the field.
    ExtendTools::AddListener(SpecialBtn, [this] { OnClickedSpecialBtn(); });
}

void TaskMgr::BindBoard() {
    board_ = node()->GetComponentInParent<CheckerboardPanel>();
    if (board_) {
        // The board learns of its strip before the `bound` hook runs, so a hook can already go
        // from the board to the strip.
        board_->SetStrip(*this);
        if (hooks.bound) hooks.bound(*this, *board_);
    } else engine::Log::Error("TaskMgr: not on a board panel; the strip stays idle");
}

// The board's tutorial steps point at the strip's cards and buttons; the event widgets join
// when their events exist.
void TaskMgr::ConnectGuide() {
    BoardGuide* guide = board_ ? BoardGuide::Of(*board_) : nullptr;
    if (!guide) return;
    // The guide keeps these callbacks and may call them after the strip is gone. They hold a
    // handle instead of `this` and give null or do nothing once it no longer resolves.
    const engine::Handle<TaskMgr> self = handle<TaskMgr>();
    BoardGuideStrip& strip = guide->strip;
    strip.root = [self]() -> engine::Node* {
        const TaskMgr* t = self.get();
        return t && t->ContentSize ? t->ContentSize->parent() : nullptr;
    };
    strip.field = [self](const std::string& name) -> engine::Node* {
        const TaskMgr* t = self.get();
        if (!t) return nullptr;
        if (name == "Content") return t->Content;
        if (name == "MissionBtn") return t->MissionBtn;
        if (name == "Chest") return t->Chest;
        // Has no field of its own, so it is looked up by name at each call.
        if (name == "PeakBtn") return t->ContentSize ? t->ContentSize->Find("PeakBtn") : nullptr;
        // An event's strip card is named after its widget (<Widget> -> <Widget>TaskItem), on the
        // strip or in the row of cards after the orders.
        if (!t->ContentSize) return nullptr;
        // For "Challenge" this looks for "ChallengeTaskItem", first from ContentSize itself, then
        // from each of its children. The names handled above never get this far.
        if (engine::Node* card = t->ContentSize->Find(name + "TaskItem")) return card;
        for (const auto& row : t->ContentSize->children())
            if (engine::Node* card = row->Find(name + "TaskItem")) return card;
        return nullptr;
    };
    strip.isComplete = [](const engine::Node& card) {
        const auto* c = card.GetComponent<TaskItemMgr>();
        return c && c->IsComplete;
    };
    // Gives 0 both for a node that is no order card and for a card without an order.
    strip.orderId = [](const engine::Node& card) {
        const auto* c = card.GetComponent<TaskItemMgr>();
        return c && c->Info ? c->Info->Id : 0;
    };
    strip.moveView = [self](float x) {
        if (TaskMgr* t = self.get()) t->MoveView(x);
    };
}

const GameDataMgr* TaskMgr::tables() const { return board_ ? board_->Tables() : nullptr; }

CanvasMgr* TaskMgr::canvasMgr() const { return board_ ? board_->canvasMgr() : nullptr; }

// Null when there is no board, when it has no tables or when the id has no row; callers must test
// the result.
const TaskItemInfoExcelItem* TaskMgr::Row(int id) const {
    const GameDataMgr* t = tables();
    return t ? t->TaskItemInfoExcelData.GetExcelItem(id) : nullptr;
}

// Keeps a handle, not ownership. A second card joined under the same name replaces the first.
void TaskMgr::JoinCard(const std::string& name, engine::Behaviour& card) {
    eventCards_[name] = card.handle<engine::Behaviour>();
}

engine::Behaviour* TaskMgr::JoinedCard(std::string_view name) const {
    // Null both for a name never joined and for a joined card that has since gone.
    const auto found = eventCards_.find(name);
    return found == eventCards_.end() ? nullptr : found->second.get();
}

// Read afresh from Content's children, in sibling order. The pointers are borrowed: do not keep
// them past a step that may clear cards.
std::vector<TaskItemMgr*> TaskMgr::Cards() const {
    std::vector<TaskItemMgr*> cards;
    if (!Content) return cards;
    for (const auto& child : Content->children())
        if (auto* card = child->GetComponent<TaskItemMgr>()) cards.push_back(card);
    return cards;
}

TaskMgr::Counts TaskMgr::HeldCounts() const {
    return board_ ? CheckerboardTasks::GetCheckerboardAndKnapsackItemCount(*board_) : Counts{};
}

void TaskMgr::Save() const {
    // The board goes first, so that what it writes to the player's data is part of the save that
    // follows.
    if (board_) board_->ApplicationPause();
    PlayerDataManager::Save();
}

engine::Vec3 TaskMgr::EffectPosition(const engine::Node* n) const {
    if (!n) return {};
    const CanvasMgr* mgr = canvasMgr();
    // Without a canvas manager the node's own position is used unconverted.
    return mgr ? mgr->PrefabSpacePosition(n) : n->position();
}

// --- opening and filling

void TaskMgr::Init() {
    ConnectGuide();
    engine::Tweens::Kill(ContentSize);
    TipInit();
    MonopolyInit();
    ChestIconInit(false);
    if (hooks.widgetsInit) hooks.widgetsInit();
    // Counted once and passed on, so the order cards and the special card judge the same holdings.
    const Counts counts = HeldCounts();
    ContentInit(true, counts);
    SpecityContentInit(true, counts);
}

// Takes a card from the pool and makes it ready for DataInit. `row` serves only the error message
// here; the caller fills the card. Null means no usable card, or no container to put it in.
TaskItemMgr* TaskMgr::TakeCard(const TaskItemInfoExcelItem* row) {
    engine::Node* made = board_ ? board_->TakeFromPool(ConfigMgr::TaskItemPool) : nullptr;
    auto* card = made ? made->GetComponent<TaskItemMgr>() : nullptr;
    if (!card || !Content) {
        engine::Log::Error("TaskMgr: no order card from the pool for order ", row ? row->Id : 0);
        return nullptr;
    }
    made->SetParent(Content, false);
    // A pooled card may come back with any place, scale or active state, so each is set again.
    // Going last keeps new cards in list order until SetContentSibling sorts them.
    made->SetAsLastSibling();
    made->SetActive(true);
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({1, 1, 1});
    card->SetStrip(this);
    return card;
}

// Cards for the open orders not shown yet: one per character below 200001, every id from there on.
std::vector<TaskItemMgr*> TaskMgr::FillCards(bool isAnimation) {
    // Two sets decide who gets a card. With open orders 5 and 9 for the same character, 5 gets one
    // and 9 is passed over; 9 stays in the saved list and can get its card in a later fill, once
    // the first is gone. From 200001 on, only an id already shown is passed over.
    std::set<int> shownIds;
    std::set<int> characters;
    for (const TaskItemMgr* card : Cards()) {
        shownIds.insert(card->GetItemId());
        if (card->GetItemId() < OrderList::kResidentEnd) characters.insert(card->GetAvatarId());
    }
    std::vector<TaskItemMgr*> made;
    // A copy, so the loop holds even if filling a card changes the saved list.
    const std::vector<int> list = RecordOf(Player().TaskData).List;
    for (const int id : list) {
        const TaskItemInfoExcelItem* row = Row(id);
        if (!row) {
            engine::Log::Warning("TaskMgr: open order ", id, " has no order row; it gets no card");
            continue;
        }
        if ((characters.count(row->TaskAvatar) && id < OrderList::kResidentEnd + 1) || shownIds.count(id)) continue;
        TaskItemMgr* card = TakeCard(row);
        // Once no card can be had, the rest of the list is left for a later fill; the orders
        // themselves stay open.
        if (!card) break;
        if (!isAnimation) engine::Tweens::Kill(card->node());
        card->DataInit(row, isAnimation);
        shownIds.insert(id);
        characters.insert(row->TaskAvatar);
        made.push_back(card);
    }
    return made;
}

// Fills the whole strip when the board opens. Cards are made and the container sized first, then
// TaskListInit sees the full set, then each card, old or new, is set up with the counts; CheckTask
// comes last because it sorts by the state they end up with.
void TaskMgr::ContentInit(bool isAnimation, const Counts& counts) {
    if (RecordOf(Player().TaskData).List.empty()) {
        EmptyTask();
        return;
    }
    if (engine::Node* empty = board_ ? board_->node()->Find("bg/EmptyTask") : nullptr) empty->SetActive(false);
    FillCards(false);
    ContentSizeFitter();
    if (board_) CheckerboardTasks::TaskListInit(*board_, Cards());
    for (TaskItemMgr* card : Cards()) card->Init(isAnimation, counts);
    CheckTask(counts);
}

// Adds cards for newly opened orders while the strip is in use. Unlike ContentInit it sets up just
// the cards it made, and passes the animation flag to DataInit rather than Init.
void TaskMgr::AddContentAddItem() {
    const Counts counts = HeldCounts();
    if (RecordOf(Player().TaskData).List.empty()) {
        EmptyTask();
        return;
    }
    if (engine::Node* empty = board_ ? board_->node()->Find("bg/EmptyTask") : nullptr) empty->SetActive(false);
    const std::vector<TaskItemMgr*> made = FillCards(true);
    ContentSizeFitter();
    if (board_) CheckerboardTasks::TaskListInit(*board_, Cards());
    for (TaskItemMgr* card : made) card->Init(false, counts);
    CheckTask(counts);
}

// Makes a card for one order without looking for a card of the same id or character, so pass only
// ids that have just been added to the list. It leaves the sorting to the next CheckTask.
void TaskMgr::AddConetentChildren(int id, const Counts& counts) {
    const TaskItemInfoExcelItem* row = Row(id);
    if (!row) {
        engine::Log::Warning("TaskMgr: order ", id, " has no order row; it gets no card");
        return;
    }
    TaskItemMgr* card = TakeCard(row);
    if (!card) return;
    card->DataInit(row, false);
    card->Init(false, counts);
    ContentSizeFitter();
    if (board_) CheckerboardTasks::TaskListInit(*board_, Cards());
}

void TaskMgr::SpecityContentInit(bool isAnimation, const Counts& counts) {
    PlayerData& player = Player();
    SpecialInit();
    const bool open = SpecialOrders::Running(player);
    NodeLookup::Show(SpecityContent, open);
    if (!open) return;
    SpecialTaskItem* card = SpecialCard();
    if (!card) card = TakeSpecialCard();
    if (!card) return;
    // Current is dereferenced, so this must stay behind the Running test above.
    card->DataInit(*SpecialOrders::Current(player));
    card->Init(isAnimation, counts);
}

SpecialTaskItem* TaskMgr::SpecialCard() const {
    if (!SpecityContent) return nullptr;
    // Only an active child counts, so a hidden special card left in the container is not taken for
    // the running one.
    for (const auto& child : SpecityContent->children())
        if (auto* card = child->GetComponent<SpecialTaskItem>(); card && child->activeSelf()) return card;
    return nullptr;
}

SpecialTaskItem* TaskMgr::TakeSpecialCard() {
    engine::Node* made = board_ ? board_->TakeFromPool(ConfigMgr::SpecialTaskItemPool) : nullptr;
    auto* card = made ? made->GetComponent<SpecialTaskItem>() : nullptr;
    if (!card || !SpecityContent) {
        engine::Log::Error("TaskMgr: no special order card from the pool");
        return nullptr;
    }
    made->SetParent(SpecityContent, false);
    made->SetActive(true);
    made->SetLocalPosition(kSpecialCardPlace);
    made->SetLocalScale({1, 1, 1});
    return card;
}

void TaskMgr::CompleteSpecity() {
    if (SpecialTaskItem* card = SpecialCard()) card->CompleteSpecity();
}

void TaskMgr::DestroySpecialTask() {
    SpecialTaskItem* card = SpecialCard();
    if (!card) return HideSpecialContent();
    // The container must stay visible until the card's animation is over, so hiding it waits for
    // the callback. The strip may be gone by then, hence the handle. With no card there is nothing
    // to wait for.
    card->DestroyAnimation([handle = handle<TaskMgr>()] {
        if (TaskMgr* strip = handle.get()) strip->HideSpecialContent();
    });
}

void TaskMgr::HideSpecialContent() { NodeLookup::Show(SpecityContent, false); }

void TaskMgr::TaskListInit() {
    if (board_) CheckerboardTasks::TaskListInit(*board_, Cards());
}

void TaskMgr::OnClickedSpecialBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowSpecialPanel();
}

void TaskMgr::EmptyTask() {
    ContentSizeFitter();
    // The nodes and Content's position are read when the delay ends, not now, so the plate lands
    // where the container stands after resizing.
    ExtendTools::SetTimeOut(this, [this] {
        engine::Node* empty = board_ ? board_->node()->Find("bg/EmptyTask") : nullptr;
        if (!empty || !Content) return;
        empty->SetActive(true);
        empty->SetPosition(Content->position());
    }, kEmptyDelay);
}

void TaskMgr::CheckTask(const Counts& counts) {
    // Cards are updated before the sort, which reads their IsComplete and CompleteCount.
    for (TaskItemMgr* card : Cards()) card->CheckTask(counts);
    SetContentSibling();
}

void TaskMgr::SetContentSibling() {
    const std::vector<TaskItemMgr*> cards = Cards();
    std::vector<TaskSiblingOrder::Card> keys;
    keys.reserve(cards.size());
    for (const TaskItemMgr* card : cards)
        keys.push_back({card->GetItemId(), card->Info != nullptr, card->IsDestory, card->IsComplete, card->CompleteCount});
    const std::vector<size_t> order = TaskSiblingOrder::Order(keys);
    // `order` holds indexes into `cards`: {2, 0, 1} puts the third card first, then the first,
    // then the second. Going up from place 0 matters, as each move leaves the places already
    // filled untouched.
    for (size_t i = 0; i < order.size(); ++i) cards[order[i]]->node()->SetSiblingIndex(static_cast<int>(i));
}

void TaskMgr::UpdateTaskItem() {
    for (TaskItemMgr* card : Cards()) card->TipsInit();
    if (hooks.tipsInit) hooks.tipsInit(*this);
}

// --- the order list

bool TaskMgr::CheckSeasonCardTask() const {
    const GameDataMgr* t = tables();
    // Without tables the answer is true.
    return !t || OrderList(Player(), *t).CheckSeasonCardTask();
}

// Both ends of the range are included, and at most one card is cleared, to match
// RemoveFirstInRange, which takes one order off the list.
void TaskMgr::ClearFirstCardIn(int from, int to) {
    for (TaskItemMgr* card : Cards())
        if (card->GetItemId() >= from && card->GetItemId() <= to) {
            card->ClearSelf();
            return;
        }
}

void TaskMgr::TimeOutReduceTask() {
    // List and card go together: a card left alone would show an order no longer open, and an
    // order left in the list would get a new card at the next fill. The range ends just before
    // kSeasonEnd.
    OrderList::RemoveFirstInRange(RecordOf(Player().TaskData).List, OrderList::kAlbumEnd, OrderList::kSeasonEnd - 1);
    ClearFirstCardIn(OrderList::kAlbumEnd, OrderList::kSeasonEnd - 1);
}

void TaskMgr::TimeOutReduceHalloweenLimitedTask() {
    constexpr int kLast = 700000;
    OrderList::RemoveFirstInRange(RecordOf(Player().TaskData).List, OrderList::kDailyLimited, kLast);
    ClearFirstCardIn(OrderList::kDailyLimited, kLast);
}

std::vector<std::pair<int, int>> TaskMgr::IsUseKnapsack(const std::vector<int>& list) const {
    return board_ ? CheckerboardTasks::IsUseKnapsack(*board_, list) : std::vector<std::pair<int, int>>{};
}

// Settles a handed-in order: uses up its items, takes it off the list, pays, feeds the events,
// then saves. Without a board or tables it does nothing at all, so no half-settled order remains.
// It does not clear the card.
void TaskMgr::CompleteTask(const TaskItemInfoExcelItem& row, const OrderPoints& at) {
    const GameDataMgr* t = tables();
    if (!board_ || !t) return;
    PlayerData& player = Player();
    const int now = Now();
    // While this is set, CheckResident adds no orders.
    board_->IsTaskDisappear = true;
    player.CompleteTaskTime = now;
    if (Interface* hud = Interface::getInstance()) {
        // The order counts for the first task track, in number order, whose button shows.
        for (const EventRow& track : EventRules::Rows()) {
            const auto& count = hud->seams().events.Of(track.activity).currency;
            const engine::Node* button = hud->eventButtons().Button(track.activity);
            if (count && button && button->activeInHierarchy()) {
                count(kOrderTask, 1);
                // One order counts for one track only; without the break, each track with a
                // visible button would gain.
                break;
            }
        }
    }
    CheckerboardTasks::DestroyPiece(*board_, row.TargetIds, at.flightTarget);
    // The result is kept for the analytics event below, which is sent only when it is 0 or more.
    const int code = OrderList(player, *t).ReduceTaskItem(row, now);
    const auto& pay = UtilTools::getInstance().rewardRoutes.ChangeGold;
    if (pay) pay(row.MissionStar, true, false, true, true);
    // The chest joins the data before the save, but its icon is animated only at the end, once the
    // reward is stored.
    if (row.Card > 0) player.ChestData.push_back(row.Card);
    UtilTools::getInstance().eventFeeds.OrderCompleted(row, player, at.progress);
    if (const Interface* hud = Interface::getInstance()) {
        if (hud->eventButtons().IsShown(Id(Activity::PiggyDiamond))) board_->UpdatePiggyDiamondData(at.card);
        board_->eventHooks.ForEachWidget([&](int activity, const BoardEventWidget& slot) {
            // `at` holds positions for the flights; a widget takes part only if it has a handler
            // and its event's button is shown.
            if (slot.handedIn && hud->eventButtons().IsShown(activity)) slot.handedIn(at.coin, at.card, row.MissionStar);
        });
    }
    // Everything the order changed reaches storage in this one save.
    Save();
    if (code >= 0)
        if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(std::to_string(code));
    if (const auto& upload = PlatfromMgr::hooks().GetAddUserGameProgress) upload();
    if (row.Card > 0) ChestIconInit(true);
}

// --- the board's checks

void TaskMgr::AppearNewPieceCheck(int itemId) {
    if (!board_) return;
    // One count serves all the checks below, so they agree on what the player holds.
    const Counts counts = HeldCounts();
    CheckTask(counts);
    if (hooks.checkTask) hooks.checkTask(*this, counts);
    // Item 0 asks for a refresh of the cards alone; a real item can also start or complete a
    // special order and bring in resident ones.
    if (itemId == 0) return;
    // Starting comes before completing, so a special order that starts here is already in place
    // when completion is checked with the same counts.
    TriggerSpecial(counts);
    CompleteSpecity(counts);
    CheckResident(counts);
}

void TaskMgr::TriggerSpecial(const Counts& counts) {
    if (!SpecialOrders::TriggerSpecial(Player(), counts)) return;
    SpecialInit();
    if (Interface* hud = Interface::getInstance()) hud->SpecialBtnInit();
}

void TaskMgr::CompleteSpecity(const Counts& counts) {
    if (!SpecialOrders::CompleteSpecity(Player(), counts)) return;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowSpecialCompletePanel();
    // This is the overload without counts: it marks the visible special card, while this one
    // decides whether the order is complete.
    CompleteSpecity();
}

void TaskMgr::CheckInsertTask() {
    const GameDataMgr* t = tables();
    if (!t) return;
    const std::vector<int> added = OrderList(Player(), *t).CheckInsertTask(Now());
    if (added.empty()) return;
    // Holdings are counted only once there is an order to add.
    const Counts counts = HeldCounts();
    for (const int id : added) AddConetentChildren(id, counts);
}

void TaskMgr::CheckResident(const Counts& counts) {
    const GameDataMgr* t = tables();
    // Stops while a handed-in order is being settled, when the items it uses may still be leaving
    // the board.
    if (!t || !board_ || board_->IsTaskDisappear) return;
    for (const int id : OrderList(Player(), *t).CheckResident(counts)) AddConetentChildren(id, counts);
}

void TaskMgr::ResidentInit() { CheckResident(HeldCounts()); }

// --- the reward chest

void TaskMgr::KillAllAnimation() { TaskChest::KillAllAnimation(*this); }
// The chest's logic lives in TaskChest, which works on the strip passed in; these methods just
// forward. Init passes false to set the icon at once, CompleteTask passes true after a new chest.
void TaskMgr::ChestIconInit(bool isAnimation) { TaskChest::ChestIconInit(*this, isAnimation); }
void TaskMgr::AddChest(int itemId) { TaskChest::AddChest(*this, itemId); }
void TaskMgr::OnClickedChestBtn() { TaskChest::OnClickedChestBtn(*this); }
engine::Vec3 TaskMgr::ChestIconPosition() const { return TaskChest::ChestIconPosition(*this); }
void TaskMgr::ReduceChest() { TaskChest::ReduceChest(*this); }

void TaskMgr::MonopolyInit() {
    const Interface* hud = Interface::getInstance();
    const bool running = hud && hud->MonopolyStage == ActivityStage::Ing;
    NodeLookup::Show(MonopolyBtn, running);
    if (!running) return;
    // The countdown is copied from the event's button on the HUD, so both show the same text;
    // without that text just the sprite remains.
    const engine::Text* countdown = hud->eventButtons().Text(Id(Activity::Monopoly));
    if (MonopolyText) MonopolyText->SetText("<sprite=0>" + (countdown ? countdown->text() : std::string()));
    if (MonopolyCountText) MonopolyCountText->SetText(std::to_string(RecordOf(Player().MonopolyData).Sieve));
}

// --- ticks

void TaskMgr::SlowTick() {
    // Refreshes what changes with time but does not need Update's per-frame pace: the tip, the
    // special order and the cards' countdowns.
    TipInit();
    SpecialInit();
    UpdateTime(Now());
}

}  // namespace game
