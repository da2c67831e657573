/*
 * Runs the strip of order cards along the top of an event board, together with its chest, exchange
 * and ranking displays. Install attaches the strip and gives the board callbacks through which
 * piece counts, clock ticks and chest changes reach it. Orders from the record become cards,
 * CheckTask ticks and sorts them, and a completed card stays for a short delay before it is
 * removed and new orders are laid out. Coins, ranking points and chest items live in the event's
 * record, which the board shares. Since sorting replaces the card vector, delayed work finds its
 * card again by order id.
 */
#include "events/board_events/EventTaskStrip.h"

#include <algorithm>
#include <cctype>

#include "core/ConfigAsset.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/AliceData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardClock.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventExchange.h"
#include "events/common/EventIconFlight.h"
#include "events/board_events/EventOrders.h"
#include "events/board_events/EventPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

// Row n - 1 holds the x positions for n targets: two targets stand at -45 and 45, three at -72, 0
// and 72. The remaining zeros are padding.
constexpr float kSlotX[3][3] = {{0, 0, 0}, {-45, 45, 0}, {-72, 0, 72}};
constexpr int kCompleteRow = 308;

engine::Text* TextAt(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

void SetText(engine::Node* root, const char* path, const std::string& text) {
    if (engine::Text* t = TextAt(root, path)) t->SetText(text);
}

void Show(engine::Node* root, const char* path, bool shown) {
    if (engine::Node* n = root ? root->Find(path) : nullptr) n->SetActive(shown);
}

// Each pool's skeleton is parsed once and shared by its cards. A failed load is cached as null
// too, so the error is logged once and the file is not tried again.
std::shared_ptr<const engine::SkeletonData> CardSkeleton(const std::string& pool) {
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> cache;
    if (const auto it = cache.find(pool); it != cache.end()) return it->second;
    const std::string path = "skeleton/" + pool + ".json";
    const auto text = engine::Resources::LoadText(path);
    auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
    if (!data) engine::Log::Error(pool, ": the card skeleton ", path, " is missing; the card has no character");
    return cache[pool] = data;
}

// A null card, a missing role, an unloaded skeleton or an unknown clip leaves things as they are,
// so callers need not check whether the order has a card node.
void PlayRole(engine::Node* card, const char* clip, bool loop) {
    engine::Node* role = card ? card->Find("Role") : nullptr;
    auto* anim = role ? role->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (anim && anim->data() && anim->HasAnimation(clip)) anim->SetAnimation(0, clip, loop);
}

// The name serves as the pool's key and as the skeleton's file name: an event named "Alice" uses
// the pool "AliceTaskItem" and skeleton/AliceTaskItem.json. Taking and returning cards must use
// the same key.
std::string CardPool(const BoardEventRow& spec) { return spec.name + "TaskItem"; }

// The event's coin: "icon/alice" and twins.
std::string CoinSprite(const BoardEventRow& spec) {
    std::string name = spec.name;
    // The cast to unsigned char is required because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "icon/" + name;
}

}  // namespace

// The text is copied from the event's button on the HUD, so both places show the same countdown.
// Without a HUD or that button it is empty.
std::string EventCountdown(const BoardEventRow& spec) {
    const Interface* hud = Interface::getInstance();
    const engine::Text* text = hud ? hud->eventButtons().Text(spec.activity) : nullptr;
    return text ? text->text() : std::string();
}

namespace {

}  // namespace

void EventTaskStrip::Install(EventBoardPanel& board) {
    engine::Node* root = board.node()->Find("bg/TaskParent");
    if (!root) {
        engine::Log::Error(board.spec().panel, ": no bg/TaskParent; the board has no order strip");
        return;
    }
    EventTaskStrip* strip = root->AddComponent<EventTaskStrip>(board);
    strip->content_ = root->Find("ContentSize/Content");
    strip->BindButtons();
    if (PoolMgr* pool = board.Pool()) pool->CreatePool(CardPool(board.spec()), 4);
    // The board keeps these callbacks and may outlive the strip, so they hold a handle rather than
    // a pointer. After the strip is gone they do nothing, and chestIconPosition gives the zero
    // vector.
    const engine::Handle<EventTaskStrip> self = strip->handle<EventTaskStrip>();
    EventBoardParts& parts = board.parts;
    parts.stripInit = [self] {
        if (EventTaskStrip* s = self.get()) s->Init();
    };
    parts.checkTask = [self](const std::map<int, int>& counts) {
        if (EventTaskStrip* s = self.get()) s->CheckTask(counts);
    };
    parts.updateTime = [self](int now) {
        if (EventTaskStrip* s = self.get()) s->UpdateTime(now);
    };
    parts.chestIconPosition = [self] {
        const EventTaskStrip* s = self.get();
        return s ? s->ChestIconPosition() : engine::Vec3{};
    };
    parts.chestIconInit = [self](bool isAnimation) {
        if (EventTaskStrip* s = self.get()) s->ChestIconInit(isAnimation);
    };
}

EventTaskStrip* EventTaskStrip::Of(const EventBoardPanel& board) {
    engine::Node* root = board.node()->Find("bg/TaskParent");
    return root ? root->GetComponent<EventTaskStrip>() : nullptr;
}

engine::Node* EventTaskStrip::Find(const char* path) const { return node()->Find(path); }

void EventTaskStrip::BindButtons() {
    const engine::Handle<EventTaskStrip> self = handle<EventTaskStrip>();
    if (engine::Node* chest = Find("ContentSize/Chest"))
        ExtendTools::AddListener(chest, [self] {
            if (EventTaskStrip* s = self.get()) s->OnClickedChestBtn();
        });
    // Every board carries its event's buttons in one row along the top of its strip.
    const std::pair<const char*, void (EventBoardPanel::*)()> buttons[] = {
        {"ContentSize/QuitBtn", &EventBoardPanel::OnClickedQuitBtn},
        {"ContentSize/ExchangeBtn", &EventBoardPanel::OnClickedExchangeBtn},
        {"ContentSize/Exchange", &EventBoardPanel::OnClickedExchangeBtn},
        {"ContentSize/RankBtn", &EventBoardPanel::OnClickedRankBtn},
        {"ContentSize/Rank", &EventBoardPanel::OnClickedRankBtn},
        {"ContentSize/GiftBtn", &EventBoardPanel::OnClickedGiftBtn},
        {"ContentSize/PickBtn", &EventBoardPanel::OnClickedPickBtn}};
    const engine::Handle<EventBoardPanel> board = board_->handle<EventBoardPanel>();
    // Paths the board's asset lacks are skipped, which is why two names can be listed for the
    // exchange and for the ranking. The `handler = handler` capture makes a plain copy, since
    // capturing a structured binding directly is not allowed before C++20.
    for (const auto& [path, handler] : buttons)
        if (engine::Node* button = Find(path))
            ExtendTools::AddListener(button, [board, handler = handler] {
                if (EventBoardPanel* b = board.get()) (b->*handler)();
            });
}

const BoardEventTaskExcelItem* EventTaskStrip::Row(int id) const {
    const GameDataMgr* tables = board_->Tables();
    return tables ? EventOrders::Row(board_->spec(), *tables, id) : nullptr;
}

void EventTaskStrip::Init() {
    ChestIconInit(false);
    ContentInit(true, EventOrders::Counts(*board_));
    UpdateProgress();
    UpdateTime(EventBoardClock::Now());
}

void EventTaskStrip::NewCard(const BoardEventTaskExcelItem& row, bool isAnimation) {
    // The node may stay null when the pool yields none. The order still gets an entry in `cards`,
    // so it takes part in the ticks, the sorting and the target list.
    engine::Node* node = nullptr;
    if (PoolMgr* pool = board_->Pool()) node = pool->GetPool(CardPool(board_->spec()));
    if (node && content_) {
        node->SetParent(content_, false);
        node->SetActive(true);
        node->SetLocalPosition({0, 28, 0});
        node->SetLocalScale({1, 1, 1});
        // Cards come back from the pool in the state they were left in, and a completed one had
        // Top switched on.
        Show(node, "Top", false);
        SetText(node, "TipText", "x" + std::to_string(row.RewardCoin));
        SetText(node, "Btn/BtnText", board_->Language(kCompleteRow));
        if (engine::Node* role = node->Find("Role")) {
            auto* anim = role->GetComponent<engine::SkeletonAnimation>();
            if (!anim) anim = role->AddComponent<engine::SkeletonAnimation>();
            // A reused card already has its skeleton, so the data is set on its first use only.
            if (!anim->data()) anim->SetSkeletonData(CardSkeleton(CardPool(board_->spec())));
            role->SetLocalPosition({24, -115, 0});
            role->SetLocalScale({0.6f, 0.6f, 1});
        }
        PlayRole(node, "plot-stand", false);
        Show(node, "Goods", row.RewardId >= 1);
        if (row.RewardId >= 1)
            if (const MergeItemInfoExcelItem* item = board_->Row(row.RewardId))
                NodeLookup::SetIcon(node->Find("Goods"), item->Icon);
        const engine::Handle<EventTaskStrip> self = handle<EventTaskStrip>();
        const int id = row.Id;
        // A pooled button may still hold the listener of its previous order, so the old ones are
        // removed before this order's is added. The id is captured rather than the card, because
        // cards move within the vector.
        if (engine::Node* btn = node->Find("Btn"))
            ExtendTools::AddListener(ExtendTools::RemoveAllListener(btn), [self, id] {
                if (EventTaskStrip* s = self.get()) s->OnClickedCompleteBtn(id);
            });
    } else if (!node) {
        engine::Log::Error(board_->spec().name, ": no card for order ", row.Id, "; the order counts without one");
    }
    EventTaskCard card;
    card.node = node ? node->handle() : engine::NodeHandle{};
    // The card points at the table's row and does not copy it, so the reference passed in must
    // outlive the card; a temporary would leave it dangling.
    card.Info = &row;
    (void)isAnimation;
    cards.push_back(std::move(card));
}

// Adds cards for orders that have none yet and lays all of them out again, so it can be repeated
// without doubling a card. It removes nothing: finished cards leave through the delayed step in
// OnClickedCompleteBtn.
void EventTaskStrip::ContentInit(bool isAnimation, const std::map<int, int>& counts) {
    const AliceData& data = board_->Record();
    if (data.TaskData)
        for (const int id : data.TaskData->List) {
            const bool present = std::any_of(cards.begin(), cards.end(), [id](const EventTaskCard& c) { return c.GetItemId() == id; });
            if (present) continue;
            const BoardEventTaskExcelItem* row = Row(id);
            if (!row) {
                engine::Log::Error(board_->spec().name, ": order ", id, " has no row; it gets no card");
                continue;
            }
            NewCard(*row, false);
        }
    // The targets of all cards go to the board as one list, in which an item wanted by two orders
    // appears twice.
    std::vector<int> targets;
    for (const EventTaskCard& c : cards)
        if (c.Info) targets.insert(targets.end(), c.Info->TargetIds.begin(), c.Info->TargetIds.end());
    board_->TaskListInit(targets);
    for (EventTaskCard& c : cards) LayCard(c, counts);
    (void)isAnimation;
    CheckTask(counts);
}

void EventTaskStrip::AddContentAddItem() { ContentInit(false, EventOrders::Counts(*board_)); }

// Slots, ticks and the ready state of one card.
void EventTaskStrip::LayCard(EventTaskCard& card, const std::map<int, int>& counts) {
    if (card.IsDestory || !card.Info) return;
    // The result is stored before the node is looked at, so an order without a card node still has
    // a correct ready state for sorting and completion.
    const EventOrders::Ticks t = EventOrders::Tick(card.Info->TargetIds, counts);
    card.ticks = t.slots;
    card.CompleteCount = t.complete;
    card.IsComplete = t.ready;
    engine::Node* node = card.node.get();
    engine::Node* holder = node ? node->Find("Content") : nullptr;
    engine::Node* tmpl = holder ? holder->Find("Item") : nullptr;
    if (!holder || !tmpl) return;
    const int n = static_cast<int>(card.Info->TargetIds.size());
    while (holder->childCount() < n) engine::Node::Instantiate(*tmpl, holder);
    // A pooled card can have more slots than this order needs, so the loop covers all children and
    // hides the surplus. A card that served three targets and now has two keeps its third slot,
    // switched off, and sets the others at -45 and 45.
    for (int k = 0; k < holder->childCount(); ++k) {
        engine::Node* slot = holder->GetChild(k);
        slot->SetActive(k < n);
        if (k >= n) continue;
        slot->SetLocalPosition({kSlotX[std::min(n, 3) - 1][k], -5, 0});
        const int item = card.Info->TargetIds[k];
        Show(slot, "tip", t.slots[k]);
        if (const MergeItemInfoExcelItem* row = board_->Row(item)) NodeLookup::SetIcon(slot->Find("icon"), row->Icon);
    }
    Show(node, "Btn", t.ready);
    Show(node, "Guang", t.ready);
    PlayRole(node, t.ready ? "ui-4" : "ui-3", true);
}

void EventTaskStrip::CheckTask(const std::map<int, int>& counts) {
    std::vector<EventOrders::Card> states;
    for (EventTaskCard& c : cards) {
        EventOrders::Card s;
        s.done = c.IsDestory;
        if (!c.IsDestory && c.Info) {
            // The old state has to be read before LayCard overwrites it; the difference tells
            // Order which cards have just become ready.
            const bool was = c.IsComplete;
            LayCard(c, counts);
            s.ready = c.IsComplete;
            s.turnedReady = c.IsComplete && !was;
            s.satisfied = c.CompleteCount;
        }
        // Finished cards are pushed too, with `done` set, so that position i in `states` stays
        // card i. Order answers with such positions.
        states.push_back(s);
    }
    const std::vector<int> order = EventOrders::Order(states);
    std::vector<EventTaskCard> sorted;
    sorted.reserve(cards.size());
    // The new vector holds exactly the cards whose positions Order returned, so an omitted
    // position would lose its card. Pointers and iterators into `cards` are invalid after the
    // assignment below.
    for (const int i : order) sorted.push_back(cards[i]);
    cards = std::move(sorted);
    PlaceCards();
}

void EventTaskStrip::PlaceCards() {
    // The sibling index follows the vector, which makes the sorted order the order on screen.
    for (size_t i = 0; i < cards.size(); ++i)
        if (engine::Node* n = cards[i].node.get()) n->SetSiblingIndex(static_cast<int>(i));
    ContentSizeFitter();
}

void EventTaskStrip::ContentSizeFitter() {
    // The width counts every entry, including finished cards still waiting to be removed. Without
    // this update after a change in `cards`, the content would keep its former width.
    if (content_) content_->SetSizeDelta({static_cast<float>(cards.size()) * kCardWidth, 420});
}

// Gives the order ids in their present sorted sequence, with finished cards included until they
// are removed.
std::vector<int> EventTaskStrip::Order() const {
    std::vector<int> ids;
    for (const EventTaskCard& c : cards) ids.push_back(c.GetItemId());
    return ids;
}

bool EventTaskStrip::OnClickedCompleteBtn(int id) {
    // The card must be ready and not yet finished, so a second tap during the removal delay finds
    // nothing and returns false.
    const auto it = std::find_if(cards.begin(), cards.end(),
                                 [id](const EventTaskCard& c) { return c.GetItemId() == id && !c.IsDestory && c.IsComplete; });
    if (it == cards.end()) return false;
    // The row is copied and the node and position are taken now, because `it` may no longer be
    // valid once Complete has run.
    const BoardEventTaskExcelItem row = *it->Info;
    engine::Node* node = it->node.get();
    const engine::Vec3 at = node ? board_->node()->InverseTransformPoint(node->position()) : engine::Vec3{};
    // The mark is set before Complete so that a CheckTask arriving in the meantime treats the card
    // as finished and leaves its state alone. If Complete refuses, the mark is taken back on the
    // card found anew by its id.
    it->IsDestory = true;
    if (!EventOrders::Complete(*board_, row, at)) {
        if (auto again = std::find_if(cards.begin(), cards.end(), [id](const EventTaskCard& c) { return c.GetItemId() == id; });
            again != cards.end())
            again->IsDestory = false;
        return false;
    }
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("OrderComplete");
    Show(node, "Top", true);
    PlayRole(node, "ui-2", false);
    if (row.RewardCoin >= 1) {
        const engine::Node* icon = Find("ContentSize/Exchange/Icon");
        // Start and target are both converted to the board's local space. Without an exchange icon
        // the coins fly to where they started, so their landing still runs CoinsLanded.
        const engine::Vec3 to = icon ? board_->node()->InverseTransformPoint(icon->position()) : at;
        const engine::Handle<EventTaskStrip> self = handle<EventTaskStrip>();
        const int coins = row.RewardCoin;
        EventIconFlight::ItemAnimation(board_->FlightSpace(), at, to, coins, 1, 1, CoinSprite(board_->spec()), [self, coins] {
            if (EventTaskStrip* s = self.get()) s->CoinsLanded(coins);
        });
    }
    if (row.RewardId > 0) ChestIconInit(true);
    const engine::Handle<EventTaskStrip> self = handle<EventTaskStrip>();
    // The delay keeps the finished card on the strip while its clip plays. Afterwards the card is
    // searched by id and finished mark, since it may have moved, and it is erased before
    // AddContentAddItem so that the layout no longer counts it.
    ExtendTools::SetTimeOut(this, [self, id] {
        EventTaskStrip* s = self.get();
        if (!s) return;
        const auto done = std::find_if(s->cards.begin(), s->cards.end(),
                                       [id](const EventTaskCard& c) { return c.GetItemId() == id && c.IsDestory; });
        if (done != s->cards.end()) {
            s->ClearCard(*done);
            s->cards.erase(done);
        }
        s->AddContentAddItem();
    }, kDoneDelay);
    UpdateProgress();
    return true;
}

// Returns the node to its pool and clears the handle, so the entry no longer refers to a node that
// another order may take. The entry itself is erased by the caller.
void EventTaskStrip::ClearCard(EventTaskCard& card) {
    engine::Node* node = card.node.get();
    if (node && board_->Pool()) board_->Pool()->PutPool(CardPool(board_->spec()), node);
    card.node = {};
}

// Ranking points come with the coins' landing, and only while the ranking card shows.
void EventTaskStrip::CoinsLanded(int coins) {
    // ShownRankTime is what UpdateTime last stored, not the record's present value, so the points
    // follow what the strip is showing.
    if (ShownRankTime > 0) board_->Record().Integral += coins;
    UpdateProgress();
}

void EventTaskStrip::ChestIconInit(bool isAnimation) {
    const std::vector<int>& chest = board_->Record().ChestData;
    engine::Node* node = Find("ContentSize/Chest");
    if (!node) return;
    node->SetActive(!chest.empty());
    if (chest.empty()) return;
    SetText(node, "ChestText", std::to_string(chest.size()));
    // The icon is that of the last item because ReduceChest takes from the end. With items 3, 7
    // and 9 the chest shows the count 3 and the icon of 9; after one tap it shows 2 and the icon
    // of 7.
    if (const MergeItemInfoExcelItem* row = board_->Row(chest.back())) NodeLookup::SetIcon(node->Find("ChestIcon"), row->Icon);
    (void)isAnimation;
}

// Adds to the end, so the new item is the one shown and the next to leave the chest. The icon is
// redrawn after the change, as it reads the list.
void EventTaskStrip::AddChest(int itemId) {
    board_->Record().ChestData.push_back(itemId);
    PlayerDataManager::Save();
    ChestIconInit(true);
}

void EventTaskStrip::OnClickedChestBtn() {
    // One tap moves one item. When the board cannot take a piece, a message appears at the chest
    // and its contents stay.
    if (board_->IsCreatePiece()) ReduceChest();
    else board_->ShowCheckerboardText(ChestIconPosition(), CheckerboardPanelTextType::EmptyPiece);
}

void EventTaskStrip::ReduceChest() {
    std::vector<int>& chest = board_->Record().ChestData;
    if (chest.empty() || !board_->IsCreatePiece()) return;
    const int itemId = chest.back();
    if (!board_->Row(itemId)) {
        engine::Log::Error(board_->spec().name, ": chest item ", itemId, " has no merge row; it stays in the chest");
        return;
    }
    const int cell = board_->BackClosestIndex(1, 0, -1, false);
    // A negative index means no cell was found. As with the returns above, the chest has not been
    // touched yet, so the item is kept.
    if (cell < 0) return;
    board_->CreatePiece(board_->NewRecord(itemId), cell, true, true, -1);
    // The item leaves the chest only after its piece has been created, and the save follows both,
    // so it stores the item in its new place.
    chest.pop_back();
    board_->ApplicationPause();
    PlayerDataManager::Save();
    ChestIconInit(true);
}

// The position is given in the board's local space, as for the coin flight, and is the zero vector
// when there is no chest icon.
engine::Vec3 EventTaskStrip::ChestIconPosition() const {
    const engine::Node* icon = Find("ContentSize/Chest/ChestIcon");
    return icon ? board_->node()->InverseTransformPoint(icon->position()) : engine::Vec3{};
}

void EventTaskStrip::UpdateTime(int now) {
    // Gift and pick share one countdown to a day after RefreshTime. With RefreshTime 1000 and
    // `now` 1600, 85800 seconds are left, which is 23 hours and 50 minutes.
    const std::string left = "<sprite=0> " + UtilTools::TimeCountDown(Player().RefreshTime + 86400 - now);
    SetText(node(), "ContentSize/GiftBtn/GiftTimeText", left);
    SetText(node(), "ContentSize/PickBtn/PickTimeText", left);
    // Stored for CoinsLanded, so the ranking card's visibility and the counting of points depend
    // on the same value.
    ShownRankTime = board_->Record().RankTime;
    Show(node(), "ContentSize/Rank", ShownRankTime > 0);
    SetText(node(), "ContentSize/Exchange/TimeText", "<sprite=0> " + EventCountdown(board_->spec()));
}

void EventTaskStrip::UpdateProgress() {
    AliceData& record = board_->Record();
    SetText(node(), "ContentSize/Exchange/CountText", std::to_string(record.Count));
    SetText(node(), "ContentSize/Rank/CountText", std::to_string(record.Integral));
    // The exchange track is built anew over the current record, so the tip reflects the coins as
    // they stand. Call this after changing Count or Integral, or the strip keeps the old numbers.
    const EventExchange track(BoardEventLife::Exchange(board_->spec()), record);
    Show(node(), "ContentSize/Exchange/Tip", track.Tip());
}

}  // namespace game
