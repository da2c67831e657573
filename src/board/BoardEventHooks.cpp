/*
 * Links the board to the timed events through tables keyed by activity number. Event modules
 * register ticks, follow places and feeds in process-wide lists, while the widgets' callbacks sit
 * in this object's own slots. Ticks and flights outlast the call that starts them, so they hold
 * handles and look the slot up again when they run. While icons fly to a widget its follow flag is
 * false; the landing sets it back and refreshes the widget.
 */
#include "board/BoardEventHooks.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/ActivityInfo.h"
#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PieceType.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kFeedX = 82;
constexpr int kPathPoints = 12;
constexpr int kMaxGold = 7;

// A function-local static is built on first call, so a module can register a row however early it
// runs.
std::map<int, BoardEventHooks::WidgetFeedRow>& WidgetFeeds() {
    static std::map<int, BoardEventHooks::WidgetFeedRow> rows;
    return rows;
}

std::map<int, BoardEventHooks::FollowRow>& Follows() {
    static std::map<int, BoardEventHooks::FollowRow> rows;
    return rows;
}

engine::Vec2 CanvasSize(const CheckerboardPanel& board) {
    const CanvasMgr* mgr = board.canvasMgr();
    return mgr ? mgr->GetCanvasSize() : engine::Vec2{};
}

// Places `widget` at a point of the board panel's own space.
void PlaceInBoard(const CheckerboardPanel& board, engine::Node& widget, float x, float y) {
    widget.SetPosition(board.node()->TransformPoint({x, y, 0}));
}

// World position to aim at: the widget's Icon node, else the widget itself, else the origin when
// there is no widget.
engine::Vec3 IconOf(const engine::Node* widget) {
    const engine::Node* icon = widget ? widget->Find("Icon") : nullptr;
    return icon ? icon->position() : widget ? widget->position() : engine::Vec3{};
}

// Gives a value from -100 to 100: the distance and its sign are drawn separately.
float RandomOffset() {
    const float distance = engine::Random::Range(0.0f, 100.0f);
    return engine::Random::Range(0, 2) == 0 ? -distance : distance;
}

// A null row belongs to no chain, so callers can pass the result of a failed lookup straight in.
bool InChains(const MergeItemInfoExcelItem* row, const std::vector<int>& chains) {
    return row && std::find(chains.begin(), chains.end(), row->MergeType) != chains.end();
}

// The first Normal piece of the board's cell map holding `itemId`, removed; null when there is
// none. Only a Normal piece lights the event cards, so a bubble or a boxed piece never goes for
// a hand-in.
Piece* RemoveFirst(CheckerboardPanel& board, int itemId) {
    for (const int cell : board.Pieces.Keys()) {
        Piece* piece = board.Pieces.Find(cell);
        if (!piece || piece->IsDestroy || piece->Data.Status != PieceState::Normal || piece->Data.ItemId != itemId) continue;
        piece->Destroy();
        board.DeleteIndex(cell, false);
        // The selection must not keep pointing at the cell just emptied. Returning right after
        // means the walk never goes on over the changed map.
        if (board.ChooseIndex == cell) board.SetChooseIndex(-1);
        return piece;
    }
    return nullptr;
}

}  // namespace

// Unlike Widget, this never creates a slot. A slot that is found may still have empty callbacks,
// so callers test the one they need before calling it.
const BoardEventWidget* BoardEventHooks::FindWidget(int activity) const {
    const auto it = widgets_.find(activity);
    return it == widgets_.end() ? nullptr : &it->second;
}

namespace {

std::vector<int>& Updaters() {
    static std::vector<int> list;
    return list;
}

}  // namespace

const std::vector<int>& BoardEventHooks::UpdaterActivities() { return Updaters(); }

void BoardEventHooks::AddUpdater(int activity) {
    if (std::ranges::find(Updaters(), activity) == Updaters().end()) Updaters().push_back(activity);
}

// From three days before the start until a day and a half after the end (four and a half for
// the two collection events); 64-bit, so a far end time from the server cannot overflow.
void BoardEventHooks::TaskActivityInit(CheckerboardPanel& board) const {
    // Cleared first, so a repeated call rebuilds the ticks instead of doubling them.
    board.ActivityList.clear();
    const int64_t now = CheckerboardPanel::Now();
    const std::vector<int>& updaters = UpdaterActivities();
    const engine::Handle<CheckerboardPanel> held = board.handle<CheckerboardPanel>();
    for (const ActivityInfo& info : UtilTools::getInstance().GetActivityInfos()) {
        const int n = info.activity_number;
        if (!info.InUpdateWindow(now) || std::find(updaters.begin(), updaters.end(), n) == updaters.end()) continue;
        // The slot is read when the tick runs, so a widget filled later still ticks.
        board.ActivityList.push_back([held, n] {
            const CheckerboardPanel* b = held.get();
            const BoardEventWidget* widget = b ? b->eventHooks.FindWidget(n) : nullptr;
            if (widget && widget->update) widget->update();
        });
    }
}

bool BoardEventHooks::CheckActivityEnergyIng() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->IsActivityEnergyLive();
}

// Checks no event window itself: the mark is hidden on every piece found, so call it only when the
// marks should go.
void BoardEventHooks::CheckPieceActivityEnergy(CheckerboardPanel& board) {
    for (const int cell : board.Pieces.Keys()) {
        Piece* piece = board.Pieces.Find(cell);
        if (!piece) continue;
        piece->HideActivityEnergy();
    }
}

// The widgets sit after the last order card: the special card's when it shows, else the cards'.
void BoardEventHooks::Follow(const CheckerboardPanel& board, engine::Node* widget, bool follows, float gap, float y) {
    if (!follows || !NodeLookup::IsShown(widget)) return;
    const TaskMgr* strip = board.Strip();
    if (!strip) return;
    const engine::Node* container = NodeLookup::IsShown(strip->SpecityContent) ? strip->SpecityContent : strip->Content;
    if (!container) return;
    // With the container at x 200 in the board's space, 300 wide, and a gap of 80, the widget
    // lands at x 580. The height counts down from the canvas top: on a canvas 1920 high, y 325
    // gives 960 - 325 = 635.
    const float x = board.node()->InverseTransformPoint(container->position()).x + container->size().x + gap;
    PlaceInBoard(board, *widget, x, CanvasSize(board).y * 0.5f - y);
}

void BoardEventHooks::AddFollow(int activity, FollowRow row) { Follows()[activity] = row; }

std::optional<BoardEventHooks::FollowRow> BoardEventHooks::FollowOf(int activity) {
    const auto found = Follows().find(activity);
    return found == Follows().end() ? std::nullopt : std::optional(found->second);
}

void BoardEventHooks::UpdateChallengePosition(CheckerboardPanel& board) {
    // The flag is false while icons fly to the widget, which keeps this call from pulling it away
    // from the feed point.
    if (const auto place = FollowOf(Id(Activity::Challenge)))
        Follow(board, board.Challenge, board.IsUpdateChallenge, place->gap, place->y);
}

void BoardEventHooks::AddWidgetFeed(int activity, WidgetFeedRow row) { WidgetFeeds()[activity] = std::move(row); }

void BoardEventHooks::FeedWidget(CheckerboardPanel& board, int activity, engine::Node* widget,
                                 bool CheckerboardPanel::*following, engine::Vec3 point) const {
    const auto found = WidgetFeeds().find(activity);
    if (found == WidgetFeeds().end() || !found->second.pay) return;
    // No value and zero differ: no value leaves the widget untouched, while zero icons still goes
    // through FeedFlight, which refreshes the widget at once.
    const std::optional<int> icons = found->second.pay();
    if (!icons) return;
    board.*following = false;
    FeedFlight(board, activity, widget, following, found->second.sprite, *icons, point);
}

// Takes its count from the caller instead of a feed row. The count is clamped: 12 flies 7 icons,
// and a negative count flies none but still refreshes the widget.
void BoardEventHooks::UpdateChallengeData(CheckerboardPanel& board, engine::Vec3 point, int count) const {
    board.IsUpdateChallenge = false;
    FeedFlight(board, Id(Activity::Challenge), board.Challenge, &CheckerboardPanel::IsUpdateChallenge, "icon/gold",
               std::clamp(count, 0, kMaxGold), point);
}

// The widget waits at the feed point while `count` icons fly into it, then follows the cards
// again and refreshes. With nothing to fly it follows again at once.
void BoardEventHooks::FeedFlight(CheckerboardPanel& board, int activity, engine::Node* widget,
                                 bool CheckerboardPanel::*following, const std::string& sprite, int count,
                                 engine::Vec3 point) const {
    const engine::Vec2 size = CanvasSize(board);
    // Moved before the target is read below, so the icons aim at the widget's waiting place. On a
    // 1080 x 1920 canvas that is (540 - 82, 960 - 325) = (458, 635).
    if (widget) PlaceInBoard(board, *widget, size.x * 0.5f - kFeedX, size.y * 0.5f - kPiggyY);
    const engine::Handle<CheckerboardPanel> held = board.handle<CheckerboardPanel>();
    auto arrived = [held, following, activity] {
        CheckerboardPanel* b = held.get();
        if (!b) return;
        b->*following = true;
        const BoardEventWidget* slot = b->eventHooks.FindWidget(activity);
        if (slot && slot->init) slot->init(1);
    };
    CanvasMgr* mgr = board.canvasMgr();
    engine::Node* layer = mgr ? mgr->PrefabParent : nullptr;
    // Both cases must still run the landing step, or the widget would stay detached from the
    // cards.
    if (count < 1 || !layer) {
        arrived();
        return;
    }
    const engine::Vec3 start = layer->InverseTransformPoint(point);
    const engine::Vec3 target = layer->InverseTransformPoint(IconOf(widget));
    // Shared by all the icons' callbacks, since they land at different times; the one that brings
    // it to zero runs the landing step.
    const auto left = std::make_shared<int>(count);
    for (int i = 0; i < count; ++i) {
        engine::Node* icon = board.TakeFromPool(ConfigMgr::OrdinaryIcon);
        // If the pool runs dry midway, the widget is released now. The landing step does not run
        // twice: with 5 wanted and 2 launched, the counter stops at 3.
        if (!icon) {
            arrived();
            return;
        }
        icon->SetParent(layer, false);
        icon->SetActive(true);
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(sprite);
        const engine::Vec3 from{start.x + RandomOffset(), start.y + RandomOffset(), 0};
        icon->SetLocalPosition(from);
        icon->SetLocalScale({0, 0, 0});
        const engine::Vec3 mid{(from.x + target.x) * 0.5f, (from.y + target.y) * 0.5f, 0};
        const engine::NodeHandle iconHandle = icon->handle();
        // Each icon grows for 0.4 s, waits 0.2 s plus 0.1 s per index, then flies for 0.5 s while
        // shrinking to 0.9. The first lands after 1.1 s, the seventh after 1.7 s.
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(icon, 1, 0.4f).SetEase(engine::Ease::Linear))
            .AppendInterval(static_cast<float>(i) * 0.1f + 0.2f)
            .Append(engine::Tweens::LocalPath(icon, Bezier::Bezier2Path(from, mid, target, kPathPoints), 0.5f,
                                              engine::PathType::CatmullRom))
            .Join(engine::Tweens::Scale(icon, 0.9f, 0.5f))
            .OnComplete([held, iconHandle, left, arrived] {
                CheckerboardPanel* b = held.get();
                if (engine::Node* n = iconHandle.get(); n && b) b->GiveToPool(ConfigMgr::OrdinaryIcon, n);
                if (--*left == 0) arrived();
            });
    }
}

void BoardEventHooks::CreateTip(CheckerboardPanel& board, engine::Node* parent, int activity, TipList& tips, int chain,
                                const std::string& pool) const {
    // Indexing adds an empty entry for a new chain, so a chain never shown and a tip that no
    // longer exists both read as null here. The failure path below erases that entry again.
    engine::Node* tip = tips[chain].get();
    if (!tip) {
        tip = board.TakeFromPool(pool);
        if (!tip || !parent) {
            engine::Log::Warning("BoardEventHooks: no tip from pool ", pool, " for chain ", chain);
            tips.erase(chain);
            return;
        }
        tip->SetActive(true);
        tip->SetParent(parent, false);
        tip->SetLocalScale({1, 1, 1});
        tip->SetLocalEulerAngles({});
        tip->SetLocalPosition({0, 0, 0});
        tips[chain] = tip->handle();
    }
    // Runs for a reused tip as well, so calling again for the same chain refreshes it.
    const BoardEventWidget* slot = FindWidget(activity);
    if (slot && slot->tipInit) slot->tipInit(*tip, chain);
}

void BoardEventHooks::ClearTips(int activity, const TipList& tips) const {
    const BoardEventWidget* slot = FindWidget(activity);
    for (const auto& [chain, held] : tips) {
        engine::Node* tip = held.get();
        if (!tip) continue;
        if (slot && slot->tipDestory) slot->tipDestory(*tip);
        else tip->SetActive(false);
    }
}

std::optional<engine::Vec3> BoardEventHooks::HandIn(CheckerboardPanel& board, int itemId) {
    const Piece* removed = RemoveFirst(board, itemId);
    if (!removed) return std::nullopt;
    // The result is in the board panel's space, whereas FeedWidget and TokenFlight take world
    // points; convert it before passing it on to them.
    const engine::Vec3 at = board.node()->InverseTransformPoint(removed->node()->position());
    board.AppearNewPieceCheck(1);
    return at;
}

// Pieces of the given chains become item 100 in place, on the board and in the backpack. The
// caller saves.
void BoardEventHooks::CompleteSpecityDestoryPiece(CheckerboardPanel& board, const std::vector<int>& chains) {
    // Looked up before anything changes, so a missing row leaves both the board and the backpack
    // untouched.
    const MergeItemInfoExcelItem* plain = board.Row(kRemovedItem);
    if (!plain) {
        engine::Log::Error("BoardEventHooks: no merge row ", kRemovedItem, "; event pieces stay as they are");
        return;
    }
    for (const int cell : board.Pieces.Keys()) {
        Piece* piece = board.Pieces.Find(cell);
        if (!piece || !InChains(piece->MergeInfo, chains)) continue;
        piece->ChangeItem(*plain);
        piece->ShowEffect(Piece::Effect::Explosion);
        piece->ShowEffect(Piece::Effect::Merge);
    }
    // Backpack entries carry no merge row, so it is looked up by item id. Each match is
    // overwritten in its place, which keeps the list's length and order.
    for (PieceData& entry : RecordOf(PlayerDataManager::playerData().KnapsackData).List)
        if (InChains(board.Row(entry.ItemId), chains)) entry = UtilTools::getInstance().PieceDataOutputAndStatus(*plain);
    board.ApplicationPause();
}

void BoardEventHooks::Finish(CheckerboardPanel& board, int activity) {
    const auto& finish = board.hooks.finish;
    // The second test matters because calling an empty std::function throws.
    if (const auto found = finish.find(activity); found != finish.end() && found->second) found->second(board);
}

void BoardEventHooks::TokenFlight(CheckerboardPanel& board, int activity, engine::Vec3 point,
                                  const std::string& sprite) const {
    const BoardEventWidget* slot = FindWidget(activity);
    CanvasMgr* mgr = board.canvasMgr();
    engine::Node* layer = mgr ? mgr->PrefabParent : nullptr;
    // Checked before an icon is taken, so no icon leaves the pool without a flight that can return
    // it.
    if (!slot || !slot->iconPosition || !layer) return;
    engine::Node* icon = board.TakeFromPool(ConfigMgr::OrdinaryIcon);
    if (!icon) return;
    icon->SetParent(layer, false);
    icon->SetActive(true);
    icon->SetLocalPosition(layer->InverseTransformPoint(point));
    icon->SetLocalScale({1, 1, 1});
    if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(sprite);
    const engine::Handle<CheckerboardPanel> held = board.handle<CheckerboardPanel>();
    const engine::NodeHandle iconHandle = icon->handle();
    engine::Tweens::Scale(icon, 0.5f, 0.4f).SetEase(engine::Ease::Linear);
    // The target is read once at launch; a widget that moves during the 0.4 s is not chased.
    engine::Tweens::LocalMove(icon, layer->InverseTransformPoint(slot->iconPosition()), 0.4f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([held, iconHandle, activity] {
            CheckerboardPanel* b = held.get();
            engine::Node* n = iconHandle.get();
            if (!b || !n) return;
            // The scale tween runs separately for the same 0.4 s and may not have ended yet. It is
            // stopped before the icon goes back, or it could go on scaling a pooled node.
            engine::Tweens::Kill(n);
            const BoardEventWidget* widget = b->eventHooks.FindWidget(activity);
            if (widget && widget->iconAnimation) widget->iconAnimation();
            b->GiveToPool(ConfigMgr::OrdinaryIcon, n);
        });
}

}  // namespace game
