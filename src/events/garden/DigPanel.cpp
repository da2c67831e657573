/*
 * Builds, refreshes and closes the dig board from the saved GardenData. AwakeInit binds the scene
 * nodes and lays out what lasts for a level (tiles, pictures, checkerboard), then Init fills in
 * the strip, counters and level track at opening. Movable nodes come from Take and must go back
 * through Put with the same pool name. Node names serve as keys: tiles and pictures are named by
 * index, strip entries by index in Garden and by ghost id in Search, and the digging code finds
 * them that way. ClosePanel returns whatever is still in flight.
 */
#include "events/garden/DigPanel.h"

#include <algorithm>
#include <string>

#include "core/ExtendTools.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/GardenData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/common/TreasureHammera.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigItem.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigRules.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr const char* kPictures = "OrdinaryIcon";
constexpr const char* kSparkles = "TripleEffect";
constexpr const char* kHits = "IceEffect";
constexpr const char* kDigEffect = "GardenDigEffect";
constexpr engine::Color kHidden{0.35f, 0.35f, 0.35f, 1};
constexpr engine::Color kFound{1, 1, 1, 1};
constexpr engine::Vec2 kSearchStripAt{122, 257};
constexpr float kSearchStripLow = 237;
constexpr float kSearchIcon = 86;

// The strip's layout by the level's number of animals: the icon box and where entry j sits.
struct StripLayout {
    engine::Vec2 box;
    Vec3 at;
};

StripLayout GardenStrip(int n, int j) {
    const auto f = [](int v) { return static_cast<float>(v); };
    // Centres a single row: three entries sit at x = -150, 0 and 150, four at -180, -60, 60 and
    // 180.
    if (n == 3) return {{120, 184}, {-150 + 150 * f(j), 0, 0}};
    if (n == 4) return {{120, 184}, {-180 + 120 * f(j), 0, 0}};
    // Two rows of four columns. Entry 5 has column 5 % 4 = 1, so it sits at x = -60 in the lower
    // row, y = -48.
    if (n == 6 || n == 8) return {{120, 92}, {-180 + 120 * f(j % 4), j < 4 ? 48.0f : -48.0f, 0}};
    const int perRow = (n == 5 || n == 7) ? 4 : 5;
    return {{96, 92}, {-192 + 96 * f(j % 5), j < perRow ? 48.0f : -48.0f, 0}};
}

// Search's strip: one entry per ghost id, in order of first appearance, with its count.
std::vector<std::pair<int, int>> GhostCounts(const GardenData& data) {
    // A linear search keeps the order of first appearance, which a map would lose. Animal {4, 2,
    // 4} gives {4, 2} and {2, 1} as id and count.
    std::vector<std::pair<int, int>> counts;
    for (const int id : data.Animal) {
        auto found = std::find_if(counts.begin(), counts.end(), [id](const auto& c) { return c.first == id; });
        if (found == counts.end()) counts.emplace_back(id, 1);
        else ++found->second;
    }
    return counts;
}

// Takes a snapshot of the child pointers, so callers can return or destroy children while they
// walk the list. The output is cleared before the null test, so a missing parent gives an empty
// list and not the previous layer's nodes.
void Children(Node* parent, std::vector<Node*>& out) {
    out.clear();
    if (!parent) return;
    for (const auto& child : parent->children())
        if (child) out.push_back(child.get());
}

}  // namespace

const PartTable<DigPanel>& DigPanel::Parts() {
    using P = DigPanel;
    using engine::Text;
    // Ties scene paths to fields and button handlers. The table is built once and shared by both
    // boards, so their scenes use the same paths; renaming a node in the scene means changing its
    // path here.
    static const PartTable<P> table(
        "DigPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/Bottom/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("bg/Bottom/PickBtn/PickText", &P::PickText, PartKind::Text),
         ComponentPart<Text>("bg/Progress/DescText", &P::DescText, PartKind::Text),
         NodePart("bg/Bg/Content", &P::Content), NodePart("bg/Progress/ProgressContent", &P::ProgressContent),
         NodePart("bg/Progress/ProgressContent/ItemsContent", &P::ItemsContent),
         NodePart("bg/Progress/ProgressContent/ItemsContent/ProgressItem", &P::ProgressItem),
         NodePart("bg/Strip/AnimalContent", &P::AnimalContent),
         NodePart("bg/Strip/AnimalContent/AnimalItem", &P::AnimalItem),
         NodePart("bg/Progress/ProgressContent/ProgressBottom", &P::ProgressBottom),
         NodePart("bg/Progress/ProgressContent/ProgressTop", &P::ProgressTop), NodePart("bg/Bg", &P::Bg),
         NodePart("bg/Bottom", &P::Bottom), NodePart("bg/Bottom/Icon", &P::Icon), NodePart("bg/Reward", &P::Reward),
         NodePart("bg/Bg/Floor", &P::Floor), NodePart("bg/PrefabParent", &P::PrefabParent),
         NodePart("bg/EffectParent", &P::EffectParent), NodePart("bg/HammeraParent", &P::HammeraParent),
         NodePart("bg/TapParent", &P::TapParent), NodePart("bg/DigEffectParent", &P::DigEffectParent),
         NodePart("bg/Progress/ProgressContent/Box", &P::Box),
         NodePart("bg/Bg/BottomLay", &P::BottomLay), NodePart("bg/BottomItem", &P::BottomItem),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn), ButtonPart<P>("bg/HelpBtn", &P::OnClickedHelpBtn),
         ButtonPart<P>("bg/Bottom/PickBtn", &P::OnClickedPickBtn), ButtonPart<P>("bg/Reward", &P::OnClickedRewardBtn)});
    return table;
}

GardenData& DigPanel::Data() const { return DigEvent::Data(*row_); }

// Tiles per side of the square board, worked out from the current level. Once LevelComplete has
// raised Level, this already answers for the next board, even while the old one is still shown.
int DigPanel::GetCount() const { return DigRules::GetCount(Data().Level); }

// The pools hang on the canvas node's RewardFlights component. Null is a normal answer, which Take
// and Put both handle.
PoolMgr* DigPanel::Pool() const {
    const CanvasMgr* mgr = canvasMgr();
    const RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    return flights ? flights->pool() : nullptr;
}

// Without the scene's pools (a bare canvas) the board makes its own copies.
Node* DigPanel::Take(const char* pool, Node* parent) const { return EventPool::Take(Pool(), pool, parent, row_->Panel()); }

// Accepts null, so callers can pass a lookup or handle result straight in.
void DigPanel::Put(const char* pool, Node* made) const {
    if (!made) return;
    // Stops tweens before the node can be handed out again; otherwise an old move or scale would
    // go on in its next use. This also cancels a pending PutAfter.
    Tweens::Kill(made);
    if (PoolMgr* pools = Pool()) {
        pools->PutPool(pool, made);
        return;
    }
    made->SetActive(false);
    Node::Destroy(made);
}

// --- creation and opening

void DigPanel::AwakeInit() {
    // Binding comes first, since all the steps below work through the bound fields.
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, row_->titleRow));
    // BottomItem is only the template that BottomLayInit clones; the clones are switched on one by
    // one where a square is needed.
    NodeLookup::Show(BottomItem, false);
    ProgressContentInit();
    ContentInit();
    FloorInit();
    BottomLayInit();
}

void DigPanel::Init(const std::any&) {
    // A finished event goes to EndEvent alone; none of the level setup below runs.
    if (DigEvent::Finished(*row_)) return EndEvent();
    // The opening animation can outlast the panel, so its callback holds a handle and not this.
    // The guide waits for that callback, when the board has stopped moving.
    const engine::Handle<DigPanel> held = handle<DigPanel>();
    ShowAni([held] {
        if (DigPanel* panel = held.get()) panel->GuideInit();
    });
    ProgressInit();
    AnimalInit();
    BottomInit();
    HideReward();
    UpdateProgress();
    SetProgressContentPosition();
    StartCountDown();
    DigEvent::RefreshCardTime(*row_);
}

void DigPanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    // The remaining time is not computed here but copied from the hud's button for this activity,
    // so board and button agree. Without a hud or button only the sprite tag is shown.
    const engine::Text* button = hud ? hud->eventButtons().Text(row_->activity) : nullptr;
    const std::string time = "<sprite=0>" + (button ? button->text() : std::string());
    NodeLookup::Write(TimeText, time);
    NodeLookup::Write(PickText, time);
}

void DigPanel::ContentInit() {
    if (!Content) return;
    const GardenData& data = Data();
    const int n = GetCount();
    for (int step = 0; step < n; ++step) {
        // Search creates its rows from the last to the first: with n = 5 it starts with tiles 20
        // to 24. Only the creation order differs; the number r * n + c means the same square on
        // both boards.
        const int r = row_->search ? n - 1 - step : step;
        for (int c = 0; c < n; ++c) {
            const int t = r * n + c;
            // Tiles dug earlier are left out, so a reopened board shows the same holes.
            if (std::find(data.GetList.begin(), data.GetList.end(), t) != data.GetList.end()) continue;
            Node* tile = Take(row_->tilePool, Content);
            auto* item = tile ? tile->GetComponent<DigItem>() : nullptr;
            if (!item) continue;
            // Tile() finds the node by this name, so it must be the plain tile number.
            tile->SetName(std::to_string(t));
            item->Init(t, n);
        }
    }
}

void DigPanel::FloorInit() {
    if (!Floor) return;
    const GardenData& data = Data();
    const int n = GetCount();
    // Animal and AnimalCode run in parallel; the shorter one sets the limit, so an uneven record
    // cannot be read past its end.
    const size_t count = std::min(data.Animal.size(), data.AnimalCode.size());
    for (size_t i = 0; i < count; ++i) {
        // GetAnimal holds positions in Animal, not animal ids, so two equal animals are told
        // apart. Leaving found ones out also matters for later: the number of Floor's children is
        // read as the number still hidden.
        if (std::find(data.GetAnimal.begin(), data.GetAnimal.end(), static_cast<int>(i)) != data.GetAnimal.end()) continue;
        Node* picture = Take(kPictures, Floor);
        if (!picture) continue;
        picture->SetName(std::to_string(i));
        if (auto* image = picture->GetComponent<engine::Image>()) {
            image->SetSprite(row_->picture + std::to_string(data.Animal[i]));
            // These nodes come from a pool that also serves flying icons, so sprite, colour, taps
            // and size are all set anew. The native size depends on the sprite and therefore comes
            // after it.
            image->SetColor(kFound);
            image->SetRaycastTarget(false);
            image->SetNativeSize();
        }
        picture->SetLocalPosition(DigRules::PicturePosition(data.Animal[i], data.AnimalCode[i], n));
    }
}

// A checkerboard whose top-left square is covered: one square per even tile.
void DigPanel::BottomLayInit() {
    if (!BottomLay || !BottomItem) return;
    const int n = GetCount();
    // An odd board has one more even square than odd ones: n = 5 gives (25 + 1) / 2 = 13, n = 6
    // gives 36 / 2 = 18.
    const int squares = (n * n + n % 2) / 2;
    while (BottomLay->childCount() < squares) {
        Node* square = Node::Instantiate(*BottomItem, BottomLay);
        // Without this exit a failed copy would leave the child count unchanged and the loop
        // endless.
        if (!square) break;
        square->SetLocalPosition({0, 0, 0});
        square->SetLocalScale({1, 1, 1});
    }
    std::vector<Node*> list;
    Children(BottomLay, list);
    // All squares go dark first, so any beyond the number this board needs stay hidden.
    for (Node* square : list) square->SetActive(false);
    for (int t = 0; t < n * n; ++t) {
        // Every pair of tiles 2k and 2k + 1 within the board holds at most one covered square, so
        // t / 2 gives each its own node. With n = 6, row 0 covers tiles 0, 2, 4 (nodes 0 to 2) and
        // row 1 covers 7, 9, 11 (nodes 3 to 5).
        if ((t % n + t / n) % 2 != 0 || static_cast<size_t>(t / 2) >= list.size()) continue;
        list[static_cast<size_t>(t / 2)]->SetActive(true);
        list[static_cast<size_t>(t / 2)]->SetLocalPosition(DigRules::TilePosition(t, n));
    }
}

void DigPanel::BottomInit() {
    for (Node* part : {Content, Bg, BottomLay}) {
        if (!part) continue;
        // An animation cut short may have left these layers at another scale; its tween must stop
        // before the scale is reset, or it would overwrite it.
        Tweens::Kill(part);
        part->SetLocalScale({1, 1, 1});
    }
    // The 60 is the frame around the tiles, 30 on each side of a centred board.
    const float side = DigRules::kTile * static_cast<float>(GetCount()) + 60;
    if (Bg) Bg->SetSizeDelta({side, side});
    // The tool bar hangs below the board's lower edge, so it moves down as the board grows; its x
    // is kept.
    if (Bottom) Bottom->SetLocalPosition({Bottom->localPosition().x, -side / 2 - row_->bottomGap, 0});
    NodeLookup::Write(CountText, "x" + std::to_string(Data().Count));
}

void DigPanel::AnimalInit() {
    if (!AnimalContent || !AnimalItem) return;
    // The Search bob below repeats without end. It must be stopped before a new one starts, or
    // each Init would add another tween to the same node.
    Tweens::Kill(AnimalContent);
    AnimalContent->SetLocalScale({1, 1, 1});
    const GardenData& data = Data();
    const auto counts = GhostCounts(data);
    const int n = row_->search ? static_cast<int>(counts.size()) : static_cast<int>(data.Animal.size());
    // The work is in the condition: entries are cloned until there are enough or a copy fails.
    while (AnimalContent->childCount() < n && Node::Instantiate(*AnimalItem, AnimalContent)) {
    }
    std::vector<Node*> list;
    Children(AnimalContent, list);
    // Entries are reused between levels, so surplus ones are hidden and not destroyed.
    for (size_t j = 0; j < list.size(); ++j) list[j]->SetActive(static_cast<int>(j) < n);
    if (row_->search) {
        AnimalContent->SetLocalPosition({kSearchStripAt.x, kSearchStripAt.y, 0});
        Tweens::LocalMoveY(AnimalContent, kSearchStripLow, 1).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        static constexpr float kX0[] = {0, -65, -108};
        static constexpr float kGap[] = {0, 130, 106};
        // Picks the spacing by the number of different ghosts: two sit at x = -65 and 65, three at
        // -108, -2 and 104. The clamp keeps the index inside the tables for none or for more than
        // three.
        const size_t d = std::clamp<size_t>(counts.size(), 1, 3) - 1;
        for (int j = 0; j < n && static_cast<size_t>(j) < list.size(); ++j) {
            Node* entry = list[static_cast<size_t>(j)];
            // The ghost id is the name that UpdateAnimalData and StripEntry look up, so it has to
            // be set before the call that ends this branch.
            entry->SetName(std::to_string(counts[static_cast<size_t>(j)].first));
            if (auto* icon = ExtendTools::GetChildByPath<engine::Image>(entry, "icon")) {
                icon->SetSprite(row_->picture + std::to_string(counts[static_cast<size_t>(j)].first));
                icon->SetNativeSize();
                UtilTools::SetAdaptIconSize(icon, {kSearchIcon, kSearchIcon});
            }
            entry->SetLocalPosition({kX0[d] + kGap[d] * static_cast<float>(j), 11, 0});
        }
        return UpdateAnimalData();
    }
    for (int j = 0; j < n && static_cast<size_t>(j) < list.size(); ++j) {
        Node* entry = list[static_cast<size_t>(j)];
        entry->SetName("AnimalItem" + std::to_string(j));
        const StripLayout layout = GardenStrip(n, j);
        entry->SetLocalPosition(layout.at);
        if (auto* icon = entry->GetComponent<engine::Image>()) {
            icon->SetSprite(row_->picture + std::to_string(data.Animal[static_cast<size_t>(j)]));
            icon->SetNativeSize();
            const bool found = std::find(data.GetAnimal.begin(), data.GetAnimal.end(), j) != data.GetAnimal.end();
            // Found animals show in full colour, the others as dark shapes until AnimalArrived
            // recolours them.
            icon->SetColor(found ? kFound : kHidden);
            UtilTools::SetAdaptIconSize(icon, layout.box);
        }
    }
}

void DigPanel::UpdateAnimalData() {
    const GardenData& data = Data();
    const auto counts = GhostCounts(data);
    for (const auto& [id, total] : counts) {
        Node* entry = AnimalContent ? AnimalContent->Find(std::to_string(id)) : nullptr;
        if (!entry) continue;
        // GetAnimal is translated from positions to ids to count per ghost. With Animal {4, 2, 4}
        // and GetAnimal {0}, ghost 4 reads 1/2 and ghost 2 reads 0/1; adding 2 to GetAnimal
        // completes ghost 4. Positions outside Animal are ignored.
        int found = 0;
        for (const int i : data.GetAnimal)
            if (i >= 0 && static_cast<size_t>(i) < data.Animal.size() && data.Animal[static_cast<size_t>(i)] == id) ++found;
        const bool complete = found >= total;
        NodeLookup::Show(entry->Find("complete"), complete);
        Node* text = entry->Find("text");
        NodeLookup::Show(text, !complete);
        if (!complete)
            NodeLookup::Write(text ? text->GetComponent<engine::Text>() : nullptr,
                              "<color=#C3302D>" + std::to_string(found) + "<color=#4A3426>/" + std::to_string(total));  // the red dot's red, the ink
    }
}

void DigPanel::ClearContent() {
    std::vector<Node*> list;
    Children(Content, list);
    for (Node* tile : list) Put(row_->tilePool, tile);
}

void DigPanel::ClearFloor() {
    std::vector<Node*> list;
    Children(Floor, list);
    for (Node* picture : list) Put(kPictures, picture);
}

void DigPanel::ProgressInit() {
    if (ProgressContent) Tweens::Kill(ProgressContent);
    const int level = Data().Level;
    NodeLookup::Write(DescText, level);
    std::vector<Node*> list;
    Children(ItemsContent, list);
    for (size_t j = 0; j < list.size(); ++j) {
        Node* marker = list[j];
        Tweens::Kill(marker);
        marker->SetLocalEulerAngles({0, 0, 0});
        marker->SetName("ProgressItem" + std::to_string(j));
        // Level is zero-based and equals the number of levels done: at Level 2, markers 0 and 1
        // show img3 and the rest img2.
        NodeLookup::Show(marker->Find("img2"), static_cast<int>(j) >= level);
        NodeLookup::Show(marker->Find("img3"), static_cast<int>(j) < level);
        // ProgressInit runs at each opening, so the old listener is removed first; otherwise one
        // tap would call RewardInit several times.
        ExtendTools::RemoveAllListener(marker);
        const int index = static_cast<int>(j);
        ExtendTools::AddListener(marker, [this, index] { RewardInit(index); });
    }
}

// --- buttons and close

void DigPanel::OnClickedPickBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (row_->search) mgr->ShowSearchPickPanel();
    else mgr->ShowGardenPickPanel();
}

void DigPanel::OnClickedHelpBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (row_->search) mgr->ShowSearchInfoPanel();
    else mgr->ShowGardenHelpPanel();
}

void DigPanel::OnClickedCloseBtn() {
    // Nodes still in flight go back to their pools before the base class closes the panel.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void DigPanel::ClosePanel() {
    std::vector<Node*> list;
    for (Node* layer : {PrefabParent, EffectParent, TapParent}) {
        Children(layer, list);
        // The layer tells the pool: TapParent holds hits, while PrefabParent holds Search's flying
        // tool icons but Garden's sparkles, matching ItemAnimation and Sparkle. A change of layer
        // there must be repeated here, or nodes land in the wrong pool.
        for (Node* child : list) Put(layer == TapParent ? kHits : layer == PrefabParent && row_->search ? kPictures : kSparkles, child);
    }
    Children(DigEffectParent, list);
    for (Node* child : list) Put(kDigEffect, child);
    // A hammer still in the air never strikes; its tile, already dug in the record, goes too.
    Children(HammeraParent, list);
    for (Node* hammer : list)
        if (auto* strike = hammer->GetComponent<TreasureHammera>()) {
            if (strike->Flying()) RemoveTile(strike->index());
            strike->Recovery();
        }
    // Digs and purchases have changed the tool count while the board was open, so the card is
    // brought up to date on leaving.
    DigEvent::RefreshCardCount(*row_);
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(row_->StartPanel());
    StopCountDown();
}

}  // namespace game
