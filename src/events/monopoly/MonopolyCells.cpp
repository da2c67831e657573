/*
 * Lays out the monopoly board's cells from the stage's config and runs their animations, from tile
 * presses and flying icons to the change of stage. GridItemInit is the one place that dresses a
 * cell, and both GridInit and the stage change go through it. The stage change is a chain:
 * NextPointAnimation shrinks the grid and refills it, GridItemAnimation grows the cells,
 * DropRewards lets the rewards fall, and BobFromRest starts their bobbing. The top mask is up from
 * the first step until a reward lands. Callbacks carry a copy of this object and handles to nodes,
 * since a node may be gone when a tween ends.
 */
#include "events/monopoly/MonopolyCells.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyRules.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

// A floating reward bobs between y 62 and 67, while its shadow shrinks from 0.9 by 0.5 to 0.8 by
// 0.4 on the way up.
constexpr Vec3 kItemRest{0, 62, 0};
constexpr float kItemUpY = 67;
constexpr Vec3 kShadowRest{0.9f, 0.5f, 1};
constexpr Vec3 kShadowUp{0.8f, 0.4f, 1};
// Start of a drop: the item begins 50 above its rest height (112 against 62) over a smaller
// shadow, and both reach their rest values together.
constexpr Vec3 kShadowDrop{0.5f, 0.3f, 1};
constexpr Vec3 kItemDrop{0, 112, 0};
constexpr engine::Vec2 kRewardIconBox{75, 75};
constexpr float kPressSeconds = 0.4f;
constexpr float kReleaseSeconds = 0.3f;
constexpr float kPressY = -10;
constexpr float kSnowSeconds = 0.3f;
constexpr float kLegSeconds = 0.4f;
constexpr float kStagger = 0.08f;
constexpr int kLegPoints = 12;
constexpr float kEdge = 64;
constexpr float kPulse = 1.2f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kCellGrow = 0.2f;
constexpr float kCellStagger = 0.1f;
constexpr float kDropWait = 2.5f;
constexpr float kDropSeconds = 0.3f;
constexpr int kFirstHalfEnd = 12;

constexpr const char* kBatterySkeleton = "skeleton/MonopolyBattery.json";

// Seconds for one half of a bob. A draw of 0 gives 0.7, 3 gives 1.0 and 5 gives 1.2, so
// neighbouring rewards do not move in step.
float BobTime() { return ExtendTools::RandomFloat(0, 5) / 10 + 0.7f; }

}  // namespace

// Loads a skeleton once per path and shares it afterwards. A failed load is stored as null as
// well, so the error is logged once and later calls return null without trying the file again.
std::shared_ptr<const engine::SkeletonData> MonopolyCells::LoadSkeleton(const char* path) {
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> cache;
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = engine::Resources::LoadText(path);
    auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
    if (!data) engine::Log::Error("MonopolyPanel: the skeleton ", path, " is missing or unreadable");
    return cache[path] = data;
}

namespace {

// True for goods shown as an item hovering over a shadow. The three excluded types are drawn by
// nodes under the tile's icon, so their cells keep "item" and "shadow" hidden.
bool Floats(CommodityType type) {
    return type != CommodityType::Sieve && type != CommodityType::Battery && type != CommodityType::Slots;
}

}  // namespace

// Run this once, before GridInit: ItemInit fills the first child of a cell's "item" node, which is
// the copy made here. A second call would put further copies beside it that stay unfilled.
void MonopolyCells::CreateRewardItems() const {
    if (!panel_ || !panel_->GirdRewardItem) return;
    const auto battery = LoadSkeleton(kBatterySkeleton);
    for (int n = 1; n <= MonopolyRules::kCells; ++n) {
        if (Node* art = ExtendTools::GetChildByPath(panel_->GridCell(n), "icon/battery"))
            if (!art->GetComponent<engine::SkeletonAnimation>())
                art->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(battery);
        Node* holder = ExtendTools::GetChildByPath(panel_->GridCell(n), "item");
        if (!holder) continue;
        Node* copy = Node::Instantiate(*panel_->GirdRewardItem, holder);
        if (!copy) continue;
        copy->SetActive(true);
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalPosition({0, 30, 0});
        copy->SetLocalEulerAngles({0, 0, 0});
    }
}

void MonopolyCells::GridInit() const {
    if (!panel_) return;
    const MonopolyItemConfigs* stage = panel_->GetMonopolyItemConfigs();
    for (int n = 1; n <= MonopolyRules::kCells; ++n)
        if (Node* cell = panel_->GridCell(n)) GridItemInit(*cell, MonopolyRules::Cell(stage, n));
}

// Puts a cell back to its rest state, then dresses it for its row. The cell's number is read from
// its node name, so names must be plain numbers. A null row leaves a bare tile with the battery,
// slots, type, shadow and item nodes hidden.
void MonopolyCells::GridItemInit(Node& cell, const MonopolyItemGridConfigs* row) const {
    const int n = std::atoi(cell.name().c_str());
    // Stopped before the position and scale are set, or a tween still running on the cell would
    // overwrite them.
    Tweens::Kill(&cell);
    // The cell keeps its own x. GridY counts from zero, so cell 1 asks for GridY(0).
    cell.SetLocalPosition({cell.localPosition().x, MonopolyRules::GridY(n - 1), 0});
    cell.SetLocalScale({1, 1, 1});
    Node* icon = cell.Find("icon");
    if (icon) {
        Tweens::Kill(icon);
        icon->SetLocalScale({1, 1, 1});
        icon->SetLocalPosition({0, 0, 0});
        NodeLookup::SetIcon(icon, "icon/monopoly_grid_1");
    }
    // A cell can hold something else on the next stage, so both go off here and the matching one
    // is turned on below.
    NodeLookup::Show(ExtendTools::GetChildByPath(icon, "battery"), false);
    NodeLookup::Show(ExtendTools::GetChildByPath(icon, "slots"), false);
    Node* shadow = ExtendTools::GetChildByPath(icon, "shadow");
    Node* item = cell.Find("item");
    Node* type = ExtendTools::GetChildByPath(icon, "type");
    const bool floats = row && Floats(row->Item.Type);
    NodeLookup::Show(shadow, floats);
    NodeLookup::Show(item, floats);
    NodeLookup::Show(type, row && row->Item.Type == CommodityType::Sieve);
    if (!row) return;
    switch (row->Item.Type) {
        case CommodityType::Battery:
        case CommodityType::Slots: {
            NodeLookup::Show(ExtendTools::GetChildByPath(icon, "battery"), row->Item.Type == CommodityType::Battery);
            NodeLookup::Show(ExtendTools::GetChildByPath(icon, "slots"), row->Item.Type == CommodityType::Slots);
            Node* art = ExtendTools::GetChildByPath(icon, "battery");
            if (auto* battery = art ? art->GetComponent<engine::SkeletonAnimation>() : nullptr)
                battery->SetAnimation(0, std::string("stand") + (n > kFirstHalfEnd ? "2" : "1") + "-1", true);
            return;
        }
        case CommodityType::Sieve:
            NodeLookup::SetIcon(type, "icon/dice_icon");
            // The count is part of the sprite's name: a count of 3 shows "icon/dice_icon_3".
            NodeLookup::SetIcon(ExtendTools::GetChildByPath(type, "count"), "icon/dice_icon_" + std::to_string(row->Item.Count));
            NodeLookup::SetIcon(icon, "icon/monopoly_grid_2");
            return;
        default: break;
    }
    Tweens::Kill(shadow);
    Tweens::Kill(item);
    if (shadow) shadow->SetLocalScale(kShadowRest);
    if (item) item->SetLocalPosition(kItemRest);
    GridRewardItemLoopAnimation(item, shadow, BobTime(), true);
    ItemInit(ExtendTools::GetChildAt(item, 0), row->Item);
}

// Plays one half of the bob and, when it completes, calls itself with the direction turned, so the
// motion goes on without end. With time 1.0 the item rises to 67 in one second and sinks to 62 in
// the next. A destroyed item comes back from its handle as null, and the early return then ends
// the loop. A missing shadow is allowed, and the item bobs alone.
void MonopolyCells::GridRewardItemLoopAnimation(Node* item, Node* shadow, float time, bool up) {
    if (!item) return;
    Tweens::Kill(item);
    if (shadow) {
        Tweens::Kill(shadow);
        Tweens::Scale(shadow, up ? kShadowUp : kShadowRest, time).SetEase(engine::Ease::Linear);
    }
    const engine::NodeHandle i = item->handle();
    const engine::NodeHandle s = shadow ? shadow->handle() : engine::NodeHandle{};
    Tweens::LocalMoveY(item, up ? kItemUpY : kItemRest.y, time).SetEase(engine::Ease::Linear).OnComplete([i, s, time, up] {
        GridRewardItemLoopAnimation(i.get(), s.get(), time, !up);
    });
}

void MonopolyCells::ItemInit(Node* holder, const CommodityItem& item) {
    if (!holder) return;
    Node* icon = holder->Find("icon");
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (image) {
        UtilTools::getInstance().SetSprite(image, item);
        UtilTools::SetAdaptIconSize(image, kRewardIconBox);
    }
    Node* text = holder->Find("text");
    UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, item, "");
}

// Presses the tiles on the way one after another. The delay step equals the length of a press, so
// the third tile (k = 2) starts at 0.8 s, just as the second is fully down, and reaches the bottom
// at 1.2 s. At that moment a pass icon leaves the tile and the tile springs back.
void MonopolyCells::Move(int from) const {
    if (!panel_) return;
    const std::vector<int> cells = MonopolyRules::PressedCells(from, panel_->MoveCount);
    for (size_t k = 0; k < cells.size(); ++k) {
        Node* cell = panel_->GridCell(cells[k]);
        Node* icon = ExtendTools::GetChildByPath(cell, "icon");
        if (!icon) continue;
        const float delay = kPressSeconds * static_cast<float>(k);
        Tweens::Scale(icon, Vec3{1, 0.8f, 1}, kPressSeconds).SetDelay(delay).SetEase(engine::Ease::OutSine);
        const engine::NodeHandle held = icon->handle();
        const engine::NodeHandle at = cell->handle();
        const MonopolyCells self = *this;
        Tweens::LocalMoveY(icon, kPressY, kPressSeconds).SetDelay(delay).SetEase(engine::Ease::OutSine).OnComplete([self, held, at] {
            Node* i = held.get();
            if (!i) return;
            if (const Node* c = at.get()) self.SnowAnimation(self.FlightPoint(c));
            Tweens::Scale(i, 1.0f, kReleaseSeconds);
            Tweens::LocalMoveY(i, 0, kReleaseSeconds);
        });
    }
}

// Flies one icon from p to the pass icon. p must already be in the flight layer's space, as
// FlightPoint gives it. The icon copies the pass icon's current sprite and uses the named one when
// that node has no image.
void MonopolyCells::SnowAnimation(Vec3 p) const {
    if (!panel_ || !panel_->PassIcon) return;
    const auto* sprite = panel_->PassIcon->GetComponent<engine::Image>();
    Node* icon = TakeIcon(p, sprite ? sprite->sprite() : std::string("icon/pass_icon"), 1);
    if (!icon) return;
    const engine::NodeHandle held = icon->handle();
    const MonopolyCells self = *this;
    Tweens::LocalMove(icon, FlightPoint(panel_->PassIcon), kSnowSeconds).OnComplete([self, held] { self.PutBack(held.get()); });
}

// Launches up to kMaxFlight icons from p1 to p2 and returns how many took off. func runs at each
// landing. call belongs to the n-th icon alone, so it does not run when fewer are launched. A
// count of zero or less returns 0 and runs neither.
int MonopolyCells::RewardAnimation(Vec3 p1, Vec3 p2, const std::string& sprite, float scale, int count, Callback func,
                                   Callback call) const {
    const int n = std::min(count, kMaxFlight);
    if (n < 1) return 0;
    const CanvasMgr* mgr = panel_ ? panel_->canvasMgr() : nullptr;
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920};
    // Half the canvas less a margin, for a space centred on zero: 1080 by 1920 gives 476 and 896.
    // The floor of 0 keeps the lower bound of the clamp below from passing the upper one.
    const float hx = std::max(0.0f, size.x / 2 - kEdge);
    const float hy = std::max(0.0f, size.y / 2 - kEdge);
    const MonopolyCells self = *this;
    for (int i = 0; i < n; ++i) {
        Node* icon = TakeIcon(p1, sprite, 0.5f);
        if (!icon) return i;
        const float s = ExtendTools::RandomFloat(0, 1) < 0.5f ? -1.0f : 1.0f;
        const float r2 = ExtendTools::RandomFloat(-37, 111);
        const float r3 = ExtendTools::RandomFloat(55.5f, 111);
        const Vec3 raw = p1 + Vec3{p1.x - s * r2, p1.y - r3, 0};
        // The turning point is held inside the margin, so a start near the edge does not send the
        // icons off the screen.
        const Vec3 m{std::clamp(raw.x, -hx, hx), std::clamp(raw.y, -hy, hy), 0};
        // Both curves share m, which makes the path continuous. s gives the sign of both bends, so
        // icons part to either side at random.
        auto first = Bezier::GetBeizerPointList(kLegPoints, p1, Bezier::CalcControlPos(p1, m, s * -139, 2), m);
        auto second = Bezier::GetBeizerPointList(kLegPoints, m, Bezier::CalcControlPos(m, p2, s * 101, 2), p2);
        const bool last = i + 1 >= n;
        const engine::NodeHandle held = icon->handle();
        // Icon i waits 0.08 s times i and then flies two legs of 0.4 s: the third one (i = 2)
        // leaves at 0.16 s, turns at 0.56 s and lands at 0.96 s. The sequence is targeted at the
        // icon, so that killing the icon's tweens ends it too.
        Tweens::Sequence()
            .AppendInterval(kStagger * static_cast<float>(i))
            .Append(Tweens::LocalPath(icon, std::move(first), kLegSeconds).SetEase(engine::Ease::Linear))
            .Join(Tweens::Scale(icon, 0.8f * scale, kLegSeconds))
            .Append(Tweens::LocalPath(icon, std::move(second), kLegSeconds).SetEase(engine::Ease::Linear))
            .Join(Tweens::Scale(icon, scale, kLegSeconds))
            .AppendCallback([self, held, func, call, last] {
                if (func) func();
                if (last && call) call();
                self.PutBack(held.get());
            })
            .SetTarget(icon);
    }
    return n;
}

// One pulse of 0.3 s: at scale 0.5 the node swells to 0.6 and returns. Earlier tweens are killed
// first so that quick repeats do not pull against each other, and the end sets the exact scale.
void MonopolyCells::IconAnimation(Node* node, float scale) {
    if (!node) return;
    Tweens::Kill(node);
    const engine::NodeHandle held = node->handle();
    Tweens::Sequence()
        .Append(Tweens::Scale(node, scale * kPulse, kPulseSeconds))
        .Append(Tweens::Scale(node, scale, kPulseSeconds))
        .AppendCallback([held, scale] {
            if (Node* n = held.get()) {
                Tweens::Kill(n);
                n->SetLocalScale({scale, scale, scale});
            }
        })
        .SetTarget(node);
}

// Opens the panel by growing its middle from nothing. call runs even when that node is missing, so
// whatever the caller put behind the opening still happens.
void MonopolyCells::ShowAni(Callback call) const {
    Node* middle = panel_ ? panel_->node()->Find("bg/middle") : nullptr;
    if (!middle) {
        if (call) call();
        return;
    }
    Tweens::Kill(middle, true);
    middle->SetLocalScale({0, 0, 0});
    const engine::NodeHandle held = middle->handle();
    Tweens::Scale(middle, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBack).OnComplete([held, call] {
        if (Node* m = held.get()) {
            Tweens::Kill(m);
            m->SetLocalScale({1, 1, 1});
        }
        if (call) call();
    });
}

// Starts the stage change. The mask shown here is taken down by BobFromRest, or by DropRewards
// when nothing falls, so a new way out of the chain must hide it as well.
void MonopolyCells::NextPointAnimation() const {
    if (!panel_ || !panel_->Grid) return;
    CanvasMgr* mgr = panel_->canvasMgr();
    if (mgr) mgr->ShowTopMask();
    panel_->SnowballInit();
    NodeLookup::Show(panel_->Role, false);
    Node* grid = panel_->Grid;
    const MonopolyCells self = *this;
    const engine::NodeHandle held = grid->handle();
    Tweens::Scale(grid, 0.0f, kShrinkSeconds).SetEase(engine::Ease::InBack).OnComplete([self, held] {
        Node* g = held.get();
        if (!g || !self.panel_) return;
        const MonopolyItemConfigs* stage = self.panel_->GetMonopolyItemConfigs();
        std::vector<Node*> cells;
        for (const auto& child : g->children()) cells.push_back(child.get());
        for (Node* cell : cells) {
            self.GridItemInit(*cell, MonopolyRules::Cell(stage, std::atoi(cell->name().c_str())));
            Tweens::Kill(cell);
            // Must follow GridItemInit, which leaves the cell at full scale. With y at 0 the cell
            // is flat and unseen until GridItemAnimation grows it.
            cell->SetLocalScale({1, 0, 1});
        }
        Tweens::Kill(g);
        // The grid returns to full size only once its cells are flat; done earlier, the new stage
        // would show at once in place of growing cell by cell.
        g->SetLocalScale({1, 1, 1});
        self.GridItemAnimation();
    });
}

void MonopolyCells::GridItemAnimation() const {
    for (int n = 1; n <= MonopolyRules::kCells; ++n) {
        Node* cell = panel_->GridCell(n);
        if (!cell) continue;
        Tweens::Kill(cell);
        // Cell n starts at 0.1 s times n - 1 and takes 0.2 s, so cell 24 would finish at 2.5 s,
        // the moment the rewards are due. More cells or a longer stagger need a longer kDropWait.
        Tweens::Scale(cell, 1.0f, kCellGrow).SetDelay(kCellStagger * static_cast<float>(n - 1)).SetEase(engine::Ease::OutBack);
    }
    const MonopolyCells self = *this;
    // The panel can close during the wait. DropRewards uses panel_ without a check, so the handle
    // is tested before it is called.
    const engine::Handle<MonopolyPanel> owner = panel_->handle<MonopolyPanel>();
    ExtendTools::SetTimeOut(panel_, [self, owner] {
        if (owner.get()) self.DropRewards();
    }, kDropWait);
}

// The rewards fall in after the stage change; the mask goes with the first that lands, or at
// once when the stage has no floating reward, so the board never stays locked.
void MonopolyCells::DropRewards() const {
    panel_->RoleInit();
    const MonopolyItemConfigs* stage = panel_->GetMonopolyItemConfigs();
    bool dropped = false;
    for (int n = 1; n <= MonopolyRules::kCells; ++n) {
        const MonopolyItemGridConfigs* row = MonopolyRules::Cell(stage, n);
        Node* cell = panel_->GridCell(n);
        // Goods drawn on the tile itself are already in place after GridItemInit, so they have
        // nothing to drop.
        if (!row || !cell || !Floats(row->Item.Type)) continue;
        Node* shadow = cell->Find("icon/shadow");
        Node* item = cell->Find("item");
        if (!item) continue;
        NodeLookup::Show(shadow, true);
        NodeLookup::Show(item, true);
        if (shadow) {
            shadow->SetLocalScale(kShadowDrop);
            Tweens::Scale(shadow, kShadowRest, kDropSeconds);
        }
        item->SetLocalPosition(kItemDrop);
        ItemInit(ExtendTools::GetChildAt(item, 0), row->Item);
        const MonopolyCells self = *this;
        const engine::NodeHandle at = cell->handle();
        Tweens::LocalMove(item, kItemRest, kDropSeconds).SetEase(engine::Ease::OutBack).OnComplete([self, at] {
            if (Node* c = at.get()) self.BobFromRest(*c);
        });
        // Set only where a drop was started, because its landing is what hides the mask.
        dropped = true;
    }
    if (!dropped)
        if (CanvasMgr* mgr = panel_->canvasMgr()) mgr->HideTopMask();
}

// Ends a drop. Item and shadow are put on their exact rest values first, so that the bob starts
// from the same point as after GridItemInit.
void MonopolyCells::BobFromRest(Node& cell) const {
    Node* shadow = cell.Find("icon/shadow");
    Node* item = cell.Find("item");
    if (shadow) shadow->SetLocalScale(kShadowRest);
    if (item) item->SetLocalPosition(kItemRest);
    GridRewardItemLoopAnimation(item, shadow, BobTime(), true);
    if (CanvasMgr* mgr = panel_ ? panel_->canvasMgr() : nullptr) mgr->HideTopMask();
}

// Finds the icon inside the copy made by CreateRewardItems. Null when a step on the way is
// missing, so callers have to check.
Node* MonopolyCells::RewardIcon(int n) const {
    Node* item = panel_ ? ExtendTools::GetChildByPath(panel_->GridCell(n), "item") : nullptr;
    Node* holder = ExtendTools::GetChildAt(item, 0);
    return holder ? holder->Find("icon") : nullptr;
}

Node* MonopolyCells::FlightLayer() const {
    const CanvasMgr* mgr = panel_ ? panel_->canvasMgr() : nullptr;
    return mgr ? mgr->PrefabParent : nullptr;
}

// Gives a node's place in the space of the layer the flying icons are parented to. Without a
// canvas manager the node's own position is used, and a null node gives a default Vec3.
Vec3 MonopolyCells::FlightPoint(const Node* n) const {
    const CanvasMgr* mgr = panel_ ? panel_->canvasMgr() : nullptr;
    if (!n) return {};
    return mgr ? mgr->PrefabSpacePosition(n) : n->position();
}

// Takes an icon from the reward flights' pool, or makes a new one from the prefab when there is no
// pool. `at` is a local position in the flight layer. The caller hands the icon back through
// PutBack, which makes the same choice between pool and no pool.
Node* MonopolyCells::TakeIcon(Vec3 at, const std::string& sprite, float scale) const {
    Node* layer = FlightLayer();
    const CanvasMgr* mgr = panel_ ? panel_->canvasMgr() : nullptr;
    const RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    PoolMgr* pool = flights ? flights->pool() : nullptr;
    Node* icon = pool ? pool->GetPool(ConfigMgr::OrdinaryIcon)
                      : engine::Resources::Instantiate("prefab/" + ConfigMgr::OrdinaryIcon, layer);
    if (!icon) {
        engine::Log::Warning("MonopolyPanel: no icon to fly");
        return nullptr;
    }
    // The parent comes first, as the position and scale set below are relative to it. They and the
    // sprite are set on every take, because a pooled icon may still have those of its last flight.
    icon->SetParent(layer, false);
    icon->SetActive(true);
    Tweens::Kill(icon);
    icon->SetLocalPosition(at);
    icon->SetLocalScale({scale, scale, scale});
    if (auto* image = icon->GetComponent<engine::Image>()) {
        image->SetSprite(sprite);
        // Follows SetSprite, since the native size is that of the sprite now on the image.
        image->SetNativeSize();
    }
    return icon;
}

// Accepts null, which a handle gives when the icon was destroyed in flight. Tweens are stopped
// before the icon enters the pool, or they could go on moving it during its next use.
void MonopolyCells::PutBack(Node* icon) const {
    if (!icon) return;
    Tweens::Kill(icon);
    const CanvasMgr* mgr = panel_ ? panel_->canvasMgr() : nullptr;
    const RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    if (PoolMgr* pool = flights ? flights->pool() : nullptr) return pool->PutPool(ConfigMgr::OrdinaryIcon, icon);
    Node::Destroy(icon);
}

}  // namespace game
