/*
 * Plays one level: tapped tiles go from the board to the choose bar, triples vanish there, and
 * play ends in a win, a finish panel or a quit. List holds the tiles still on the board, ItemList
 * their nodes by piece code, bar the order of the entries, and WaitList the reusable pictures that
 * show them. A tap changes List and bar at once, while triples are looked for only when a picture
 * lands and calls RefreshWait. OnClickedItemBtn and ReturnToBoard move a tile in opposite
 * directions and must keep all four in step.
 */
#include "events/puzzles/triple/TriplePanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/common/PuzzleWidgets.h"
#include "events/puzzles/triple/TripleChooseItem.h"
#include "events/puzzles/common/TripleConfigs.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

// Replaces the first occurrence only, and leaves the text alone when the key is not in it.
void Fill(std::string& text, const std::string& key, const std::string& value) {
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
}

// A covered tile shows its mask and takes no tap: the tap handler itself does not test the cover.
void ShowCover(engine::Node& tile, bool covered) {
    NodeLookup::Show(tile.Find("mask"), covered);
    if (auto* button = tile.GetComponent<engine::Button>()) button->SetInteractable(!covered);
}

}  // namespace

TripleData& TriplePanel::Data() { return RecordOf(Player().TripleData); }

const PartTable<TriplePanel>& TriplePanel::Parts() {
    using P = TriplePanel;
    using engine::Text;
    static const PartTable<P> table(
        "TriplePanel",
        {NodePart("bg/Grid", &P::Grid), NodePart("bg/EffectParent", &P::EffectParent), NodePart("bg/choose", &P::Choose),
         ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/TimeText", &P::TimeText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/top/LifeAdd", &P::LifeAdd), NodePart("bg/top/LifeBtn", &P::LifeBtn),
         ComponentPart<Text>("bg/top/DiamondText", &P::DiamondText, PartKind::Text),
         ComponentPart<Text>("bg/PointText", &P::PointText, PartKind::Text),
         NodePart("bg/props/BackBtn/BackAdd", &P::BackAdd), NodePart("bg/props/BackBtn/BackCountObj", &P::BackCountObj),
         ComponentPart<Text>("bg/props/BackBtn/BackCountObj/BackCountText", &P::BackCountText, PartKind::Text),
         NodePart("bg/props/BackBtn/BackIcon", &P::BackIcon), NodePart("bg/props/PromatBtn/TipAdd", &P::TipAdd),
         NodePart("bg/props/PromatBtn/TipCountObj", &P::TipCountObj),
         ComponentPart<Text>("bg/props/PromatBtn/TipCountObj/TipCountText", &P::TipCountText, PartKind::Text),
         NodePart("bg/props/PromatBtn/TipIcon", &P::TipIcon), NodePart("bg/props/RefreshBtn/RefreshAdd", &P::RefreshAdd),
         NodePart("bg/props/RefreshBtn/RefreshCountObj", &P::RefreshCountObj),
         ComponentPart<Text>("bg/props/RefreshBtn/RefreshCountObj/RefreshCountText", &P::RefreshCountText,
                             PartKind::Text),
         NodePart("bg/props/RefreshBtn/RefreshIcon", &P::RefreshIcon),
         ButtonPart("bg/top/LifeBtn", &P::OnClickedAddLifeBtn), ButtonPart("bg/top/AddDiamondBtn", &P::OnClickedAddDiamondBtn),
         ButtonPart("bg/QuitBtn", &P::OnClickedQuitBtn), ButtonPart("bg/props/BackBtn", &P::OnClickedBackBtn),
         ButtonPart("bg/props/PromatBtn", &P::OnClickedPromatBtn), ButtonPart("bg/props/RefreshBtn", &P::OnClickedRefreshBtn)});
    return table;
}

void TriplePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    pool_ = EventPool::Of(*node());
    // The pool has to exist before GridInit takes tiles from it.
    if (pool_) pool_->CreatePool(ConfigMgr::TriplePiece, kPoolSize);
    if (Choose)
        for (int i = 0; i < Choose->childCount(); ++i)
            if (auto* item = Choose->GetChild(i)->GetComponent<TripleChooseItem>()) WaitList.push_back(item);
    // Checked once here, since the pictures are taken from the bar's own children and none are
    // made later.
    if (WaitList.size() < static_cast<size_t>(kMaxShown))
        engine::Log::Error("TriplePanel: the bar has ", WaitList.size(), " choose items; it needs ", kMaxShown);
}

// The level may come in as an int; otherwise the record's level is played. The panel is used for
// one level after another, so all the state of the last one is cleared before anything is built.
void TriplePanel::Init(const std::any& data) {
    const int* point = std::any_cast<int>(&data);
    level_ = point ? *point : Data().Level;
    if (Grid) {
        // The tween is stopped before scale and rotation are reset, or it could go on overwriting
        // them.
        engine::Tweens::Kill(Grid);
        Grid->SetLocalScale({1, 1, 1});
        Grid->SetLocalEulerAngles({0, 0, 0});
    }
    ClearGrid();
    IsFinish = false;
    FinishCount = 0;
    List.clear();
    bar.Clear();
    ItemList.clear();
    created_.clear();
    // Revert hides each picture, which frees them all for CreateWaitTripleItem and brings the wait
    // count to 0.
    for (TripleChooseItem* item : WaitList) item->Revert();
    std::string caption = PanelParts::Text(canvasMgr(), kPointRow);
    // Levels count from 0 in the record and from 1 on screen: level 0 is shown as 1.
    Fill(caption, "|A|", std::to_string(Data().Level + 1));
    NodeLookup::Write(PointText, caption);
    Data().Video = {0, 0, 0};
    // The hook gets false here and true again in ClosePanel, so the two calls belong together. The
    // handle covers a canvas that is gone by the time the callback runs.
    const engine::Handle<CanvasMgr> mgr = canvasMgr() ? canvasMgr()->handle<CanvasMgr>() : engine::Handle<CanvasMgr>();
    ShowAni([mgr] {
        CanvasMgr* m = mgr.get();
        if (m && m->hooks().sceneRoleStatus) m->hooks().sceneRoleStatus(false);
    });
    // Nothing below may run after LevelFault: the board is empty and the panel has already been
    // closed.
    if (!DataInit(level_)) return LevelFault(level_);
    GridInit(false);
    if (LifeIcon) LifeIcon->SetLocalScale({kLifeIconScale, kLifeIconScale, kLifeIconScale});
    BackInit();
    TipInit();
    RefreshInit();
    GuideInit();
    Countdown::StartOn(*this, [this] { UpdateCall(); });
}

// A level that cannot be played costs nothing: the life comes back and the map shows.
void TriplePanel::LevelFault(int level) {
    engine::Log::Error("TriplePanel: level ", level, " cannot be played; back to the map");
    // OnClickedPlayBtn or NextPoint took this life before the panel opened.
    Player().Life += 1;
    PlayerDataManager::Save();
    Quit();
}

bool TriplePanel::DataInit(int level) {
    const std::string path = TripleEvent::kLevelPath + std::to_string(level);
    const auto text = engine::Resources::LoadText(path);
    // This text stands when the file is not found; for a file that is there, ReadLevel supplies
    // the fault. List changes only on success.
    std::string fault = "it is missing";
    const auto data = text ? TripleBoardRules::ReadLevel(*text, fault) : std::nullopt;
    if (!data) {
        engine::Log::Error("TriplePanel: ", path, ": ", fault);
        return false;
    }
    List = TripleBoardRules::ListInit(*data);
    return true;
}

// Layer nodes are made on demand and named by their number, so the name serves both to find a
// layer and to order it.
engine::Node* TriplePanel::Layer(int layer) {
    if (!Grid) return nullptr;
    const std::string name = std::to_string(layer);
    if (engine::Node* found = Grid->Find(name)) return found;
    engine::Node* made = Grid->AddChild(name);
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({1, 1, 1});
    // Layers stand in ascending order, so higher ones draw over lower ones.
    int at = 0;
    // Ends one past the last child with a lower number: with layers 0, 1 and 3 present, layer 2
    // goes to index 2. The names are compared as numbers, because as text 10 would come before 9.
    for (int i = 0; i < Grid->childCount(); ++i) {
        const engine::Node* child = Grid->GetChild(i);
        if (child != made && std::atoi(child->name().c_str()) < layer) at = i + 1;
    }
    made->SetSiblingIndex(at);
    return made;
}

void TriplePanel::GridInit(bool isLicens) {
    for (const auto& [layer, tiles] : List) {
        Layer(layer);
        for (const TriplePieceData& tile : tiles) CreateTriplePiece(tile, isLicens);
    }
}

// Takes a node from the pool and dresses it as this tile. The cover is read from List, so List
// must already hold the tiles of the higher layers. Gives null when there is no grid or no pooled
// node.
engine::Node* TriplePanel::CreateTriplePiece(const TriplePieceData& info, bool isLicens) {
    engine::Node* layer = Layer(info.Reaches);
    engine::Node* tile = pool_ && layer ? pool_->GetPool(ConfigMgr::TriplePiece) : nullptr;
    if (!tile) return nullptr;
    const std::string code = TripleBoardRules::GetPieceCode(info);
    tile->SetActive(true);
    // A pooled node may still carry its last use, so tweens, transform and click handler are all
    // set afresh.
    engine::Tweens::Kill(tile);
    tile->SetParent(layer, false);
    tile->SetName(code);
    // With isLicens the tile starts at its layer's origin with scale 0, otherwise at full size on
    // its cell.
    tile->SetLocalPosition(isLicens ? engine::Vec3{} : TripleBoardRules::GetPosition(info.ReachesType, info.Index));
    const float scale = isLicens ? 0.0f : 1.0f;
    tile->SetLocalScale({scale, scale, scale});
    tile->SetLocalEulerAngles({0, 0, 0});
    NodeLookup::SetIcon(tile->Find("icon"), TripleEvent::kIconPrefix + std::to_string(info.Type));
    ShowCover(*tile, !TripleBoardRules::CheckTriplePieceStatus(List, info));
    if (auto* button = tile->GetComponent<engine::Button>()) {
        button->onClick().RemoveAll();
        const engine::Handle<TriplePanel> self = handle<TriplePanel>();
        // The handler keeps its own copy of info, so it does not depend on the entry in List,
        // which moves when other tiles leave.
        button->onClick().Add([self, info] {
            if (TriplePanel* panel = self.get()) panel->OnClickedItemBtn(info, true);
        });
    }
    ItemList[code] = tile->handle();
    // A tile that comes back from the bar is added here once more.
    created_.push_back(code);
    return tile;
}

// Null both for a code that is not on the board and for a node that no longer exists.
engine::Node* TriplePanel::Tile(const std::string& code) const {
    const auto it = ItemList.find(code);
    return it == ItemList.end() ? nullptr : it->second.get();
}

void TriplePanel::TripleItemRefreshStatus(const TriplePieceData& info) {
    if (engine::Node* tile = Tile(TripleBoardRules::GetPieceCode(info)))
        ShowCover(*tile, !TripleBoardRules::CheckTriplePieceStatus(List, info));
}

// When a tile leaves or returns, only the lower tiles it overlaps can change their cover, so the
// rest of the board is not tested again. List must be up to date before the call.
void TriplePanel::CheckLowerStatus(const TriplePieceData& info) {
    for (const TriplePieceData& lower : TripleBoardRules::LowerTouched(List, info)) TripleItemRefreshStatus(lower);
}

// Gives the layer's nodes the order of List, which is ascending Index; a tile that has just come
// back was attached out of that order.
void TriplePanel::RefreshGridOrderIndex(int layer) {
    const auto it = List.find(layer);
    if (it == List.end()) return;
    int order = 1;
    for (const TriplePieceData& tile : it->second)
        if (engine::Node* n = Tile(TripleBoardRules::GetPieceCode(tile))) n->SetSiblingIndex(order++);
}

// --- tapping and the bar

void TriplePanel::OnClickedItemBtn(const TriplePieceData& info, bool status) {
    // With status true a full bar refuses the tap. The count is of active pictures, so a triple
    // still vanishing takes up room.
    if (status && bar.IsFull(GetWaitCount())) return;
    const std::string code = TripleBoardRules::GetPieceCode(info);
    engine::Node* tile = Tile(code);
    // A second tap on a tile that has already left ends here, since its code is no longer in
    // ItemList.
    if (!tile) return;
    PlaySound("tripleEvent");
    // Asked for before Enter, while the bar does not yet hold the tile; the same slot then serves
    // the bar and the picture.
    const int slot = bar.BackIndex(info);
    TripleBoardRules::RemoveTripleItem(List, info);
    bar.Enter(info, slot);
    // Read before the node goes back to the pool, because the picture's flight starts from here.
    const engine::Vec3 world = tile->position();
    engine::Tweens::Kill(tile);
    if (pool_) pool_->PutPool(ConfigMgr::TriplePiece, tile);
    ItemList.erase(code);
    // Has to follow the removal from List, or the tiles below would still count as covered by this
    // one.
    CheckLowerStatus(info);
    CreateWaitTripleItem(info, slot, world);
}

void TriplePanel::CreateWaitTripleItem(const TriplePieceData& info, int slot, engine::Vec3 world) {
    // A picture whose node is inactive is free to use.
    const auto free = std::find_if(WaitList.begin(), WaitList.end(), [](const TripleChooseItem* item) {
        return !item->node()->activeSelf();
    });
    if (free == WaitList.end() || !Choose) {
        engine::Log::Error("TriplePanel: no free choose item for a new entry");
        return;
    }
    const engine::Handle<TriplePanel> self = handle<TriplePanel>();
    (*free)->Init(info, Choose->InverseTransformPoint(world), slot, [self] {
        if (TriplePanel* panel = self.get()) panel->RefreshWait();
    });
    for (TripleChooseItem* item : WaitList) {
        // Pictures in front of the new slot keep their place; the others take their index from the
        // bar. One still in flight gets the new index but keeps its course, because Move does
        // nothing while IsMove is set; RefreshWaitIndex slides it over after it lands.
        if (!item->node()->activeSelf() || item->IsDestory || item->Index < slot) continue;
        item->SetIndex(bar.GetWaitItemIndex(item->Data));
        item->Move();
    }
}

// Vanishing pictures have Index -1 and are therefore not found for a real slot.
TripleChooseItem* TriplePanel::GetIndexWait(int slot) const {
    for (TripleChooseItem* item : WaitList)
        if (item->node()->activeSelf() && item->Index == slot) return item;
    return nullptr;
}

// Includes pictures that are vanishing, as their nodes stay active until the animation ends.
int TriplePanel::GetWaitCount() const {
    return static_cast<int>(std::count_if(WaitList.begin(), WaitList.end(),
                                          [](const TripleChooseItem* item) { return item->node()->activeSelf(); }));
}

// Runs whenever a picture lands. With slots 0 and 1 at rest and slot 2 in flight, landed reads
// true, true, false, which lets the bar tell entries that have arrived from those on their way.
void TriplePanel::RefreshWait() {
    std::vector<bool> landed(bar.Operate.size());
    for (size_t i = 0; i < landed.size(); ++i) {
        const TripleChooseItem* item = GetIndexWait(static_cast<int>(i));
        landed[i] = item && !item->IsMove;
    }
    for (const int kind : bar.LandedTriples(landed)) {
        GuideTwoInit();
        RemoveOperate(kind);
    }
    // The remaining pictures close up first. The loss is tested before the win, and as both set
    // IsFinish, the one that comes first rules out the other.
    RefreshWaitIndex();
    CheckFinish();
    CheckSuccess();
}

void TriplePanel::RefreshWaitIndex() {
    for (TripleChooseItem* item : WaitList) {
        if (!item->node()->activeSelf() || item->IsDestory) continue;
        // The bar is the authority on order; each picture finds its slot again through the tile it
        // carries.
        item->SetIndex(bar.GetWaitItemIndex(item->Data));
        item->Move();
    }
}

// Takes the triple out of the bar, then its pictures. These still carry their old indexes, which
// is why first, first + 1 and first + 2 find them. With first 2, all three vanish towards slot 2:
// x -78, less the shift of 40, so -118.
void TriplePanel::RemoveOperate(int kind) {
    const int first = bar.RemoveOperate(kind);
    if (first < 0) return;
    PlaySound("tripleRemove");
    for (int i = 0; i < 3; ++i) {
        TripleChooseItem* item = GetIndexWait(first + i);
        if (!item) continue;
        // Read before DestoryCall starts moving the picture, so the effect appears where the entry
        // stood.
        const engine::Vec3 at = node()->InverseTransformPoint(item->node()->position());
        item->DestoryCall(first);
        CreateEffect(at);
    }
}

void TriplePanel::CreateEffect(engine::Vec3 position) { PuzzleWidgets::CreateEffect(pool_, EffectParent, position, kEffectSeconds); }

void TriplePanel::CheckFinish() {
    if (!IsFinish && bar.ShouldFinish()) Finish();
}

// FinishCount starts at 0 with each level and is not reset by Revive: the first three times the
// panel gets false, from the fourth on true.
void TriplePanel::Finish() {
    IsFinish = true;
    ++FinishCount;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTripleFinishPanel(FinishCount > 3);
}

// Without a Back prop the pack panel opens for prop type 0. A prop is spent only after an entry
// and its picture have been found, so a tap with an empty bar costs nothing.
void TriplePanel::OnClickedBackBtn() {
    if (Data().BackCount < 1) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTriplePackPanel(0);
        return;
    }
    if (bar.Empty()) return;
    const auto kind = bar.BackOperateIndex();
    if (!kind) return;
    TripleChooseItem* item = GetIndexWait(bar.LastSlotOf(*kind));
    if (!item) return;
    Data().BackCount -= 1;
    ReturnToBoard(*item);
}

// Sends every entry of the bar home without charging a prop and lets play go on. Working from the
// back leaves the slots in front unchanged. The loop relies on each pass taking one entry out of
// Operate.
void TriplePanel::Revive() {
    IsFinish = false;
    while (!bar.Empty()) {
        TripleChooseItem* item = GetIndexWait(static_cast<int>(bar.Operate.size()) - 1);
        if (!item) {
            // An entry without its item cannot fly back; its tile still goes home.
            const TriplePieceData tile = bar.Operate.back();
            bar.Operate.pop_back();
            bar.RemoveOperateType(1, tile.Type, true);
            TripleBoardRules::InsertTripleItem(List, tile);
            CreateTriplePiece(tile, false);
            CheckLowerStatus(tile);
            continue;
        }
        ReturnToBoard(*item);
    }
}

// The last steps of the Back prop, for one bar item: its tile flies home under the top mask.
void TriplePanel::ReturnToBoard(TripleChooseItem& item) {
    // Tile and start point are taken before Revert hides the picture and frees it for another
    // entry.
    const TriplePieceData tile = item.Data;
    const engine::Vec3 from = Grid ? Grid->InverseTransformPoint(item.node()->position()) : engine::Vec3{};
    // The tile enters List first, so that CheckLowerStatus finds the tiles beneath it covered
    // again.
    TripleBoardRules::InsertTripleItem(List, tile);
    engine::Node* made = CreateTriplePiece(tile, false);
    CheckLowerStatus(tile);
    // The slot is looked up while Operate still holds the tile; a negative result means there is
    // nothing to erase.
    const int slot = bar.GetWaitItemIndex(tile);
    if (slot >= 0) bar.Operate.erase(bar.Operate.begin() + slot);
    bar.RemoveOperateType(1, tile.Type, true);
    item.Revert();
    if (made) {
        engine::Node* layer = made->parent();
        // CreateTriplePiece has already put the tile on its cell. It is moved back to where the
        // picture stood, from grid space into its layer's space, and the tween brings it home.
        made->SetLocalPosition(layer ? layer->InverseTransformPoint(Grid->TransformPoint(from)) : from);
        ShowTopMask();
        const engine::NodeHandle held = made->handle();
        const engine::Handle<TriplePanel> self = handle<TriplePanel>();
        engine::Tweens::LocalMove(made, TripleBoardRules::GetPosition(tile.ReachesType, tile.Index), kReturnFlight)
            .SetEase(engine::Ease::Linear)
            .OnComplete([held, self] {
                if (engine::Node* n = held.get()) engine::Tweens::Kill(n);
                if (TriplePanel* panel = self.get()) panel->HideTopMask();
            });
    }
    BackInit();
    // Closes the gap that the entry has left in the bar.
    RefreshWaitIndex();
    RefreshGridOrderIndex(tile.Reaches);
}

// --- winning and leaving

void TriplePanel::CheckSuccess() {
    // The win depends on ItemList, the tiles still on the board. IsFinish keeps it from being paid
    // twice, since RefreshWait runs at every landing.
    if (!ItemList.empty() || IsFinish) return;
    IsFinish = true;
    Success();
}

// Pays the level's row, records the win and gives back the level's life, with one save.
void TriplePanel::Success() {
    TripleData& data = Data();
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance())
        bridge->SendUmengEvent(kActivityCode<Activity::Triple> + std::to_string(data.Level));
    // Read before Level goes up, because the row belongs to the level just won. Without a row the
    // reward list is empty, but the win still counts.
    const TripleItemConfigs* row = TripleConfigs::Shipped().Row(data.Level);
    const std::vector<CommodityItem> rewards = row ? row->Reward : std::vector<CommodityItem>{};
    if (!row) engine::Log::Error("TriplePanel: the reward track has no row for level ", data.Level);
    UtilTools::getInstance().GetRewardList(rewards);
    // Gives back the life that starting the level cost; NextPoint takes one again for the next
    // level.
    Player().Life += 1;
    data.Level += 1;
    PlayerDataManager::Save();
    UpdateCall();
    const engine::Handle<TriplePanel> self = handle<TriplePanel>();
    if (CanvasMgr* mgr = canvasMgr())
        mgr->ShowGetPiecePanel(rewards, [self] {
            if (TriplePanel* panel = self.get()) panel->NextPoint();
        }, kRewardTitleRow);
}

// Goes straight on while a life is left and the reward track has a row for the new level;
// otherwise the map shows. With 90 rows, level 89 is the last that passes.
void TriplePanel::NextPoint() {
    CanvasMgr* mgr = canvasMgr();
    const int level = Data().Level;
    if (Player().Life > 0 && level < static_cast<int>(TripleConfigs::Shipped().List.size())) {
        // Clears the board without the base class's close, as the board panel is shown again right
        // away.
        ClosePanel();
        Player().Life -= 1;
        if (mgr) mgr->ShowTriplePanel(level);
    } else {
        Quit();
    }
    RecordOf(Player().InterstitialData).Point = level;
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->ShowSmallInterstitialAd(nullptr);
}

void TriplePanel::Quit() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr) mgr->ShowTripleMapPanel();
}

void TriplePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

// Shared by a real close and by the step to the next level, so it clears the board, the effects
// and the countdown but leaves the panel itself to its caller.
void TriplePanel::ClosePanel() {
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    ClearGrid();
    if (EffectParent)
        while (EffectParent->childCount() > 0) {
            engine::Node* effect = EffectParent->GetChild(0);
            engine::Tweens::Kill(effect);
            engine::Node::Destroy(effect);
            // Detaching shortens the child list at once; the loop must not depend on when Destroy
            // takes effect.
            effect->SetParent(nullptr);
        }
    StopCountDown();
}

// Every tile back to the pool and every layer gone; detached at once so a new layout this
// frame makes its own layers.
void TriplePanel::ClearGrid() {
    if (Grid)
        while (Grid->childCount() > 0) {
            engine::Node* layer = Grid->GetChild(Grid->childCount() - 1);
            while (layer->childCount() > 0) {
                // The inner loop ends only because each tile leaves its layer, through PutPool or
                // by SetParent.
                engine::Node* tile = layer->GetChild(layer->childCount() - 1);
                engine::Tweens::Kill(tile);
                if (pool_) pool_->PutPool(ConfigMgr::TriplePiece, tile);
                else tile->SetParent(nullptr);
            }
            engine::Node::Destroy(layer);
            layer->SetParent(nullptr);
        }
    // Pooled tiles still exist, so their handles must not stay under the old codes.
    ItemList.clear();
}

// --- lives and the countdown

PuzzleLifeBar TriplePanel::LifeBar() const {
    // The underscore keeps this local apart from the panel's own member bar, which holds the
    // entries.
    PuzzleLifeBar bar_;
    bar_.LifeText = LifeText;
    bar_.Timer = TimeText;
    bar_.LifeTimeBg = LifeTimeBg;
    bar_.LifeAdd = LifeAdd;
    bar_.LifeBtn = LifeBtn;
    bar_.LifeIcon = LifeIcon;
    bar_.lives = &Player().Life;
    bar_.recovery = &Player().LifeRecoveryTime;
    bar_.rule = TripleEvent::Lives();
    // The same scale that Init gives the icon.
    bar_.iconScale = kLifeIconScale;
    return bar_;
}

// Called by the countdown that Init starts, and by Success so that the returned life shows at
// once.
void TriplePanel::UpdateCall() {
    NodeLookup::Write(DiamondText, Player().Diamond);
    LifeBar().UpdateCall();
}

void TriplePanel::LifeAnimation(engine::Vec3 position, int count) {
    // The flight needs a canvas; without one the lives are simply added.
    if (CanvasMgr* mgr = canvasMgr()) LifeBar().LifeAnimation(*mgr, pool_, position, count);
    else Player().Life += count;
}

void TriplePanel::StopCountDown() { Countdown::StopOn(*this); }

// --- buttons

void TriplePanel::OnClickedAddLifeBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTripleLifePanel(false);
}

void TriplePanel::OnClickedAddDiamondBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowStorePanel(true);
}

void TriplePanel::OnClickedQuitBtn() {
    // The same life panel as the add button opens, told apart by true.
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTripleLifePanel(true);
}

// --- guides

void TriplePanel::ShowGuide(int step) {
    CanvasMgr* mgr = canvasMgr();
    // A step beyond the loaded guide list is skipped silently.
    if (!mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    mgr->ShowGuidePanel(step, mgr->GuideData.List[static_cast<size_t>(step)]);
}

void TriplePanel::GuideInit() {
    if (!Data().IsGuide) return;
    // Cleared before the step shows, so this guide comes only once; the map's GuideInit tests the
    // same flag.
    Data().IsGuide = false;
    ShowGuide(TripleEvent::kBoardGuideStep);
}

// RefreshWait calls this for each triple just before it goes; the flag in the record lets only the
// first one open the guide.
void TriplePanel::GuideTwoInit() {
    UserOperateData& operate = RecordOf(Player().OperateData);
    if (!operate.triple) return;
    operate.triple = false;
    ShowGuide(TripleEvent::kTripleGuideStep);
}

// Reached through the step table in TripleModule, where it is tied to the guide step about
// triples.
void TriplePanel::GuideThreeInit() { ShowGuide(TripleEvent::kPropGuideStep); }

// --- small helpers

void TriplePanel::PlaySound(const char* name) const {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound(name);
}

void TriplePanel::ShowTopMask() const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
}

void TriplePanel::HideTopMask() const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

}  // namespace game
