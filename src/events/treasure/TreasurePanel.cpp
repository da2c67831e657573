/*
 * Builds the ice board and restores it from the saved record. AwakeInit binds the nodes and loads
 * the wall picture once, while Init runs on opening and redraws the counters, the reward slots,
 * the gems and the ice. The record holds the level, the broken cells and the gem placement; Data
 * points at the level's row and DisappearList holds the gems already found, both derived again
 * from the record. Taps on the ice lead to OnClickedChiselBtn, and a level found complete on
 * opening goes straight to CompleteLevel.
 */
#include "events/treasure/TreasurePanel.h"

#include <algorithm>
#include <string>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/TreasureData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/TreasureHammera.h"
#include "events/treasure/TreasureConfigs.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRules.h"
#include "events/treasure/TreasureWall.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr float kBoardDrop = 200;  // the grid stands this far below the layers that fly over it
constexpr float kTipBelow = 200;
constexpr float kBarHeight = 16;
constexpr int kTitleRow = 415;
constexpr int kPackRow = 468;
constexpr engine::Color kClaimedTint{1, 1, 1, 0.7f};
constexpr engine::Color kOpenTint{1, 1, 1, 1};

bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

std::string SlotPath(int k) { return "bg/bottom/reward" + std::to_string(k); }

}  // namespace

// The table is built on the first call and shared by later ones. Paths added without a member,
// such as img2 and the slots' icons, are looked up with Find where they are used.
const PartTable<TreasurePanel>& TreasurePanel::Parts() {
    using P = TreasurePanel;
    using engine::Text;
    std::vector<Part<P>> parts = {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart<Text>("bg/CheckerboardTip/CountText", &P::CountText, PartKind::Text),
        ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<Text>("bg/CheckerboardTip/PackBtn/PackText", &P::PackText, PartKind::Text),
        ComponentPart<engine::Image>("bg/Checkerboard/IceBg", &P::IceBg, PartKind::Image),
        NodePart("bg/CheckerboardTip", &P::Tip), NodePart("bg/Checkerboard/GemParent", &P::GemParent),
        NodePart("bg/Checkerboard/IceParent", &P::IceParent), NodePart("bg/EffectParent", &P::EffectParent),
        NodePart("bg/HammeraParent", &P::HammeraParent), NodePart("bg/PhotoParent", &P::PhotoParent),
        NodePart("bg/Mask", &P::Mask), NodePart("bg/bottom/Top", &P::Top), NodePart("bg/WallParent", &P::WallParent),
        NodePart("bg/WallTemporary", &P::WallTemporary), NodePart("bg/Checkerboard", &P::Checkerboard),
        NodePart("bg/CheckerboardTip", &P::CheckerboardTip), NodePart("bg/SixWall", &P::SixWall),
        NodePart("bg/CheckerboardTip/HammerIcon", &P::HammerIcon), NodePart("bg/CheckerboardTip/EmptyTip", &P::EmptyTip),
        NodePart("bg/PrefabParent", &P::PrefabParent), PathPart<P>("bg/bottom/img2"),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn), ButtonPart<P>("bg/CheckerboardTip/PackBtn", &P::OnClickedPackBtn)};
    for (int k = 1; k <= kRewardSlots; ++k)
        for (const char* part : {"guang", "icon", "photo"}) parts.push_back(PathPart<P>(SlotPath(k) + "/" + part));
    // Slot nodes count from 1 and levels from 0: k = 0 binds bg/bottom/reward1/btn to GetBtns[0]
    // and passes 0 to OnClickedGetBtn.
    for (int k = 0; k < kRewardSlots; ++k)
        parts.push_back(SlotPart(SlotPath(k + 1) + "/btn", &P::GetBtns, k, &P::OnClickedGetBtn));
    static const PartTable<P> table("TreasurePanel", std::move(parts));
    return table;
}

TreasureData& TreasurePanel::Record() { return TreasureEvent::Data(); }

// Zero without a level row, so loops bounded by the grid's square do nothing instead of reading a
// null row.
int TreasurePanel::Grid() const { return Data ? Data->GridCount : 0; }

PoolMgr* TreasurePanel::Pool() { return EventPool::Of(*node()); }

// A missing parent gives null just as a failed take does, so callers need one check for both.
Node* TreasurePanel::Take(const char* pool, Node* parent) {
    return parent ? EventPool::Take(Pool(), pool, parent, "TreasurePanel") : nullptr;
}

// Tweens are killed first, or one still running would go on moving a node that waits in the pool
// for its next use. Without pools the node is destroyed.
void TreasurePanel::Put(const char* pool, Node* made) {
    if (!made) return;
    Tweens::Kill(made);
    if (PoolMgr* pools = Pool()) pools->PutPool(pool, made);
    else Node::Destroy(made);
}

// --- creation and opening

void TreasurePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(PackText, StoreUi::Text(*this, kPackRow));
    LoadWall();
}

// After the last level the record's Level equals kLevels, which has no wall of its own, so the
// number is capped and the last wall stays up. Wall remains empty if the prefab or its component
// is missing; its users test for that.
void TreasurePanel::LoadWall() {
    if (!WallParent) return;
    const int level = std::min(TreasureRules::kLevels - 1, Record().Level);
    Node* made = engine::Resources::Instantiate("prefab/TreasureWall" + std::to_string(level), WallParent);
    if (!made) return;
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({1, 1, 1});
    made->SetLocalEulerAngles({0, 0, 0});
    if (auto* wall = made->GetComponent<TreasureWall>()) Wall = wall->handle<TreasureWall>();
}

// Brings the panel back to its resting state before drawing it, because it may have been closed in
// the middle of a level change. Killing the tweens on the panel node also drops the pending wait
// or sequence of such a change.
void TreasurePanel::Init(const std::any&) {
    Tweens::Kill(node());
    Tweens::Kill(Checkerboard);
    Tweens::Kill(CheckerboardTip);
    NodeLookup::Show(Mask, false);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
    NodeLookup::Show(TimeText ? TimeText->node() : nullptr, true);
    NodeLookup::Show(node()->Find("bg/bottom/img2"), true);
    // The level change shrinks both parts to zero scale, so a reopened board would stay invisible
    // without this reset.
    for (Node* part : {Checkerboard, CheckerboardTip}) {
        NodeLookup::Show(part, true);
        if (part) part->SetLocalScale({1, 1, 1});
    }
    // Must be cleared before the check for a finished level below, since CompleteLevel returns at
    // once while it is set.
    completing_ = false;
    ShowAni();
    StartCountDown();
    CountTextInit();
    ProgressInit();
    RewardInit();
    if (Record().Level > TreasureRules::kLevels - 1) {
        GameOver();
    } else {
        // The order matters: the row comes first because the later steps read it, the gems are
        // placed before the covered cells are checked against them, and LoadGem needs the finished
        // DisappearList to keep found gems hidden.
        DataInit();
        PositionInit();
        RandomPut();
        DisappearListInit();
        LoadGem();
        LoadIce();
        if (TreasureWall* wall = Wall.get()) wall->Init(DisappearList);
        // A level finished while the board was closed moves on now.
        if (Data && TreasureRules::AllUncovered(Record(), *Data)) {
            if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
            CompleteLevel();
        }
        ActivityOver();
        NodeLookup::Show(SixWall, false);
    }
    GuideInit();
    TreasureEvent::RefreshCardTime();
}

// The board has no opening animation; the callback runs at once.
void TreasurePanel::ShowAni(std::function<void()> call) {
    if (call) call();
}

void TreasurePanel::HideAni(std::function<void()> call) {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->HideTopMask();
        mgr->DisablePanelInit(node()->name());
    }
    if (call) call();
}

// The countdown is copied from the top bar's button, so the two show the same text. With no button
// the sprite stands alone, and the text is left as it is while a GameMgr exists with
// IsUpdateWholeTime unset.
void TreasurePanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (director && !director->IsUpdateWholeTime) return;
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(Id(Activity::Treasure)) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0> " + (button ? button->text() : std::string()));
}

void TreasurePanel::CountTextInit() {
    NodeLookup::Write(CountText, Record().Count);
    NodeLookup::Show(EmptyTip, Record().Count < 1);
}

void TreasurePanel::ProgressInit() {
    if (Top) Top->SetSizeDelta({TreasureRules::Progress(Record().Level), kBarHeight});
}

void TreasurePanel::RewardInit() {
    for (int k = 1; k <= kRewardSlots; ++k) RewardItemInit(node()->Find(SlotPath(k)), k - 1);
}

// The glow and the button show while the reward can be claimed, the photo once it has been, when
// the icon also fades to 0.7 alpha. The states are set both ways, so the method can be run again
// after a claim or a level change.
void TreasurePanel::RewardItemInit(Node* slot, int index) {
    if (!slot) return;
    const TreasureData& data = Record();
    const bool claimable = TreasureRules::Claimable(data, index);
    const bool claimed = TreasureRules::Claimed(data, index);
    NodeLookup::Show(slot->Find("guang"), claimable);
    NodeLookup::Show(slot->Find("btn"), claimable);
    NodeLookup::Show(slot->Find("photo"), claimed);
    if (auto* icon = ExtendTools::GetChildByPath<engine::Image>(slot, "icon")) icon->SetColor(claimed ? kClaimedTint : kOpenTint);
}

void TreasurePanel::DataInit() {
    Data = TreasureEvent::Row(Record().Level);
    if (!Data) engine::Log::Error("TreasurePanel: no wall row for level ", Record().Level);
}

// Tip is the same node as CheckerboardTip, which the level change moves, so this also restores its
// resting place. It sits 200 below the top edge of the centred picture: a picture 900 high gives
// 900 * 0.5 - 200 = 250.
void TreasurePanel::PositionInit() {
    if (!Data || !IceBg) return;
    IceBg->SetSprite(Data->Bg);
    IceBg->SetNativeSize();
    if (!Tip) return;
    Tweens::Kill(Tip);
    Tip->SetLocalPosition({0, IceBg->node()->size().y * 0.5f - kTipBelow, 0});
}

void TreasurePanel::RandomPut() {
    TreasureRules::RandomPut(Record(), [](int n) { return engine::Random::Range(0, n); });
}

// Rebuilds the list from the broken cells, so gems found in an earlier session count as found and
// do not fly again.
void TreasurePanel::DisappearListInit() {
    DisappearList = Data ? TreasureRules::Uncovered(Record(), *Data) : std::vector<int>{};
}

void TreasurePanel::LoadGem() {
    if (!Data || !GemParent) return;
    const int n = static_cast<int>(Data->List.size());
    // Icons from an earlier level are reused and the pool supplies the rest. A failed take must
    // leave the method, or the child count would never reach n and the loop would not end.
    while (GemParent->childCount() < n)
        if (!Take(ConfigMgr::OrdinaryIcon.c_str(), GemParent)) return;
    const TreasureData& data = Record();
    // Also bounded by the saved placement, which may hold fewer entries than the row has gems, for
    // instance none when the record is empty.
    for (int i = 0; i < n && static_cast<size_t>(i) < data.PutList.size(); ++i) {
        Node* icon = GemParent->GetChild(i);
        const TreasureItemsGridConfigs& gem = Data->List[static_cast<size_t>(i)];
        icon->SetActive(!Has(DisappearList, i));
        icon->SetName("Gem" + std::to_string(i));
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->SetSprite(gem.Icon);
            image->SetNativeSize();
            image->SetRaycastTarget(false);
        }
        icon->SetLocalPosition(TreasureRules::GemPosition(data.PutList[static_cast<size_t>(i)], gem.X, gem.Y, Grid()));
    }
}

void TreasurePanel::LoadIce() {
    if (!Data || !IceParent) return;
    const int g = Grid();
    while (IceParent->childCount() < g * g)
        if (!Take(ConfigMgr::TreasureIcePool.c_str(), IceParent)) return;
    // Walks past the grid's own tiles on purpose, so that IceInit can hide those left over from a
    // larger grid: with a grid of 5, children 25 and up are switched off.
    for (int k = 0; k < IceParent->childCount(); ++k) IceInit(k);
}

void TreasurePanel::IceInit(int k) {
    Node* tile = IceParent->GetChild(k);
    const int g = Grid();
    if (k >= g * g) {
        tile->SetActive(false);
        return;
    }
    // A tile's place among the children is not its cell number. The record stores cells while the
    // hammer and effect code works with child indices, so the tap handler carries both. The cell
    // also becomes the node's name, which Ice uses to find it.
    const int cell = TreasureRules::CellOfChild(k, g);
    tile->SetName(std::to_string(cell));
    tile->SetActive(!Has(Record().KnockedList, cell));
    tile->SetLocalScale({1, 1, 1});
    tile->SetLocalPosition(GetPosition(cell));
    ShowEdges(tile, cell);
    auto* button = tile->GetComponent<engine::Button>();
    if (!button) return;
    button->SetInteractable(true);
    // Tiles are set up again on each opening and level, so old handlers have to go; otherwise one
    // tap would also run those added earlier, with the cell numbers of a former grid.
    button->onClick().RemoveAll();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    button->onClick().Add([self, cell, k] {
        if (TreasurePanel* panel = self.get()) panel->OnClickedChiselBtn(cell, k);
    });
}

// The edges depend on the broken cells in the record, so breaking one cell can change its
// neighbours. CheckIceShadow therefore redraws the whole grid after a blow.
void TreasurePanel::ShowEdges(Node* tile, int cell) {
    const TreasureRules::Edges edges = TreasureRules::EdgesOf(Record().KnockedList, cell, Grid());
    NodeLookup::Show(tile->Find("top"), edges.top);
    NodeLookup::Show(tile->Find("bottom"), edges.bottom);
    NodeLookup::Show(tile->Find("left"), edges.left);
    NodeLookup::Show(tile->Find("right"), edges.right);
}

void TreasurePanel::CheckIceShadow() {
    if (!IceParent) return;
    const int g = Grid();
    for (int k = 0; k < std::min(IceParent->childCount(), g * g); ++k)
        ShowEdges(IceParent->GetChild(k), TreasureRules::CellOfChild(k, g));
}

Vec3 TreasurePanel::GetPosition(int index) const { return TreasureRules::GetPosition(index, Grid()); }

Node* TreasurePanel::Ice(int cell) const { return IceParent ? IceParent->Find(std::to_string(cell)) : nullptr; }

// --- tutorial

void TreasurePanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!Record().IsGuide || !mgr || mgr->GuideData.List.size() <= static_cast<size_t>(kGuideFirst)) return;
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(kGuideFirst)];
    const Node* bottom = node()->Find("bg/bottom");
    // Turns cell 0's place on the grid into panel space: with the cell at y = 300 and the bottom
    // node at y = -100, the finger points at 300 - 200 - 100 = 0.
    row.FingerPosition = GetPosition(0) - Vec3{0, kBoardDrop, 0} + (bottom ? bottom->localPosition() : Vec3{});
    mgr->ShowGuidePanel(kGuideFirst, row);
}

}  // namespace game
