#include "events/garden/DigPanel.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/GardenData.h"
#include "core/data/PlayerData.h"
#include "core/data/UserOperateData.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/RewardBubble.h"
#include "events/common/TreasureHammera.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigItem.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigRules.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr const char* kPictures = "OrdinaryIcon";
constexpr const char* kSparkles = "TripleEffect";
constexpr const char* kHits = "IceEffect";
constexpr float kStep = 0.3f;
constexpr const char* kDigEffect = "GardenDigEffect";
constexpr const char* kDigSound = "GardenItem";
constexpr const char* kDigClip = "stand-a2";
constexpr float kDigEffectSeconds = 1;
constexpr float kShakeStep = 0.04f;
constexpr int kShakes = 8;
constexpr float kTrackHeight = 130;
constexpr float kTrackOffset = 300;
constexpr engine::Vec2 kLastBubbleAt{306, 380};
constexpr float kBubbleBelow = 120;
constexpr int kLastBubbleLevel = 13;
constexpr float kHitScale = 0.7f;
constexpr float kEffectSeconds = 2;
constexpr Vec3 kHammerOffset{64, 16, 0};
constexpr engine::Vec2 kGuideHole{80, 80};
constexpr float kFingerBelow = 40;
constexpr int kToolFlights = 8;
constexpr float kToolSeconds = 0.4f;
constexpr float kToolGap = 0.1f;
constexpr float kToolScale = 0.6f;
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
    if (n == 3) return {{120, 184}, {-150 + 150 * f(j), 0, 0}};
    if (n == 4) return {{120, 184}, {-180 + 120 * f(j), 0, 0}};
    if (n == 6 || n == 8) return {{120, 92}, {-180 + 120 * f(j % 4), j < 4 ? 48.0f : -48.0f, 0}};
    const int perRow = (n == 5 || n == 7) ? 4 : 5;
    return {{96, 92}, {-192 + 96 * f(j % 5), j < perRow ? 48.0f : -48.0f, 0}};
}

// Search's strip: one entry per ghost id, in order of first appearance, with its count.
std::vector<std::pair<int, int>> GhostCounts(const GardenData& data) {
    std::vector<std::pair<int, int>> counts;
    for (const int id : data.Animal) {
        auto found = std::find_if(counts.begin(), counts.end(), [id](const auto& c) { return c.first == id; });
        if (found == counts.end()) counts.emplace_back(id, 1);
        else ++found->second;
    }
    return counts;
}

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

int DigPanel::GetCount() const { return DigRules::GetCount(Data().Level); }

PoolMgr* DigPanel::Pool() const {
    const CanvasMgr* mgr = canvasMgr();
    const RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    return flights ? flights->pool() : nullptr;
}

// Without the scene's pools (a bare canvas) the board makes its own copies.
Node* DigPanel::Take(const char* pool, Node* parent) const { return EventPool::Take(Pool(), pool, parent, row_->Panel()); }

void DigPanel::Put(const char* pool, Node* made) const {
    if (!made) return;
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
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, row_->titleRow));
    NodeLookup::Show(BottomItem, false);
    ProgressContentInit();
    ContentInit();
    FloorInit();
    BottomLayInit();
}

void DigPanel::Init(const std::any&) {
    if (DigEvent::Finished(*row_)) return EndEvent();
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
        const int r = row_->search ? n - 1 - step : step;
        for (int c = 0; c < n; ++c) {
            const int t = r * n + c;
            if (std::find(data.GetList.begin(), data.GetList.end(), t) != data.GetList.end()) continue;
            Node* tile = Take(row_->tilePool, Content);
            auto* item = tile ? tile->GetComponent<DigItem>() : nullptr;
            if (!item) continue;
            tile->SetName(std::to_string(t));
            item->Init(t, n);
        }
    }
}

void DigPanel::FloorInit() {
    if (!Floor) return;
    const GardenData& data = Data();
    const int n = GetCount();
    const size_t count = std::min(data.Animal.size(), data.AnimalCode.size());
    for (size_t i = 0; i < count; ++i) {
        if (std::find(data.GetAnimal.begin(), data.GetAnimal.end(), static_cast<int>(i)) != data.GetAnimal.end()) continue;
        Node* picture = Take(kPictures, Floor);
        if (!picture) continue;
        picture->SetName(std::to_string(i));
        if (auto* image = picture->GetComponent<engine::Image>()) {
            image->SetSprite(row_->picture + std::to_string(data.Animal[i]));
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
    const int squares = (n * n + n % 2) / 2;
    while (BottomLay->childCount() < squares) {
        Node* square = Node::Instantiate(*BottomItem, BottomLay);
        if (!square) break;
        square->SetLocalPosition({0, 0, 0});
        square->SetLocalScale({1, 1, 1});
    }
    std::vector<Node*> list;
    Children(BottomLay, list);
    for (Node* square : list) square->SetActive(false);
    for (int t = 0; t < n * n; ++t) {
        if ((t % n + t / n) % 2 != 0 || static_cast<size_t>(t / 2) >= list.size()) continue;
        list[static_cast<size_t>(t / 2)]->SetActive(true);
        list[static_cast<size_t>(t / 2)]->SetLocalPosition(DigRules::TilePosition(t, n));
    }
}

void DigPanel::BottomInit() {
    for (Node* part : {Content, Bg, BottomLay}) {
        if (!part) continue;
        Tweens::Kill(part);
        part->SetLocalScale({1, 1, 1});
    }
    const float side = DigRules::kTile * static_cast<float>(GetCount()) + 60;
    if (Bg) Bg->SetSizeDelta({side, side});
    if (Bottom) Bottom->SetLocalPosition({Bottom->localPosition().x, -side / 2 - row_->bottomGap, 0});
    NodeLookup::Write(CountText, "x" + std::to_string(Data().Count));
}

void DigPanel::AnimalInit() {
    if (!AnimalContent || !AnimalItem) return;
    Tweens::Kill(AnimalContent);
    AnimalContent->SetLocalScale({1, 1, 1});
    const GardenData& data = Data();
    const auto counts = GhostCounts(data);
    const int n = row_->search ? static_cast<int>(counts.size()) : static_cast<int>(data.Animal.size());
    while (AnimalContent->childCount() < n && Node::Instantiate(*AnimalItem, AnimalContent)) {
    }
    std::vector<Node*> list;
    Children(AnimalContent, list);
    for (size_t j = 0; j < list.size(); ++j) list[j]->SetActive(static_cast<int>(j) < n);
    if (row_->search) {
        AnimalContent->SetLocalPosition({kSearchStripAt.x, kSearchStripAt.y, 0});
        Tweens::LocalMoveY(AnimalContent, kSearchStripLow, 1).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        static constexpr float kX0[] = {0, -65, -108};
        static constexpr float kGap[] = {0, 130, 106};
        const size_t d = std::clamp<size_t>(counts.size(), 1, 3) - 1;
        for (int j = 0; j < n && static_cast<size_t>(j) < list.size(); ++j) {
            Node* entry = list[static_cast<size_t>(j)];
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
        int found = 0;
        for (const int i : data.GetAnimal)
            if (i >= 0 && static_cast<size_t>(i) < data.Animal.size() && data.Animal[static_cast<size_t>(i)] == id) ++found;
        const bool complete = found >= total;
        NodeLookup::Show(entry->Find("complete"), complete);
        Node* text = entry->Find("text");
        NodeLookup::Show(text, !complete);
        if (!complete)
            NodeLookup::Write(text ? text->GetComponent<engine::Text>() : nullptr,
                              "<color=#FF0000>" + std::to_string(found) + "<color=#426FAF>/" + std::to_string(total));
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

// --- the track

void DigPanel::ProgressContentInit() {
    if (!ProgressContent || !ItemsContent || !ProgressItem) return;
    const int rows = DigEvent::Rows();
    const float w = DigRules::kMarker * static_cast<float>(rows);
    ProgressContent->SetSizeDelta({w, kTrackHeight});
    ProgressContent->SetLocalPosition({w / 2 - kTrackOffset, 0, 0});
    int made = 0;
    while (ItemsContent->childCount() < rows - 1) {
        Node* marker = Node::Instantiate(*ProgressItem, ItemsContent);
        if (!marker) break;
        marker->SetLocalScale({1, 1, 1});
        marker->SetLocalEulerAngles({0, 0, 0});
        marker->SetLocalPosition({240 - w / 2 + DigRules::kMarker * static_cast<float>(made++), 0, 0});
    }
    ProgressItem->SetLocalPosition({DigRules::kMarker - w / 2, 0, 0});
    markers_ = ItemsContent->childCount();
    if (Box) Box->SetLocalPosition({w / 2, 0, 0});
    if (ProgressBottom) {
        ProgressBottom->SetSizeDelta({w, 38});
        ProgressBottom->SetLocalPosition({0, -3, 0});
    }
    if (ProgressTop) {
        ProgressTop->SetSizeDelta({0, 16});
        ProgressTop->SetLocalPosition({-w / 2, ProgressTop->localPosition().y, 0});
    }
    if (Box) ListenTo(*Box, [this] { RewardInit(kLastBubbleLevel); });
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
        NodeLookup::Show(marker->Find("img2"), static_cast<int>(j) >= level);
        NodeLookup::Show(marker->Find("img3"), static_cast<int>(j) < level);
        ExtendTools::RemoveAllListener(marker);
        const int index = static_cast<int>(j);
        ExtendTools::AddListener(marker, [this, index] { RewardInit(index); });
    }
}

void DigPanel::UpdateProgress() {
    if (!ProgressTop) return;
    Tweens::Kill(ProgressTop);
    ProgressTop->SetSizeDelta({DigRules::Fill(Data()), 16});
}

void DigPanel::SetProgressContentPosition() {
    if (!ProgressContent || markers_ <= 0) return;
    Tweens::Kill(ProgressContent);
    const int k = std::min(markers_ - 1, Data().Level);
    const Node* marker = ItemsContent->children()[static_cast<size_t>(std::max(k, 0))].get();
    const float a = DigRules::kMarker / 2 * static_cast<float>(DigEvent::Rows()) - kTrackOffset;
    const float x = std::clamp(-marker->localPosition().x, -std::abs(a), std::abs(a));
    ProgressContent->SetLocalPosition({x, ProgressContent->localPosition().y, 0});
}

void DigPanel::RewardInit(int index) {
    if (!Reward || DigEvent::Rows() <= 0) return;
    const int k = std::min(DigEvent::Rows() - 1, index);
    RewardBubble::Fill(*Reward, DigEvent::RewardList(k));
    if (index == kLastBubbleLevel || k >= markers_) {
        Reward->SetLocalPosition({kLastBubbleAt.x, kLastBubbleAt.y, 0});
    } else if (Node* parent = Reward->parent()) {
        const Vec3 at = parent->InverseTransformPoint(ItemsContent->children()[static_cast<size_t>(k)]->position());
        Reward->SetLocalPosition({at.x, at.y - kBubbleBelow, 0});
    }
    RewardBubble::Pop(Reward);
}

void DigPanel::OnClickedRewardBtn() { HideReward(); }

void DigPanel::HideReward() {
    if (!Reward) return;
    Tweens::Kill(Reward);
    Reward->SetActive(false);
}

// --- digging

void DigPanel::EventGardenItem(int index) {
    GardenData& data = Data();
    data.Count -= 1;
    data.GetList.push_back(index);
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    CheckAnimal();
    FourGuideInit();
    PlayerDataManager::Save();
    NodeLookup::Write(CountText, "x" + std::to_string(data.Count));
    DigTile(index);
}

void DigPanel::DigTile(int index) {
    if (row_->search) return HammeraAnimation(index);
    Node* tile = Tile(index);
    if (!tile) return;
    auto* item = tile->GetComponent<DigItem>();
    const engine::NodeHandle held = tile->handle();
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const auto back = [held, self] {
        DigPanel* panel = self.get();
        if (Node* t = held.get(); t && panel) panel->Put(panel->row_->tilePool, t);
    };
    if (item) item->DestoryAnimation(back);
    else back();
    CreateGardenDigEffect(tile->position());
}

void DigPanel::CreateGardenDigEffect(Vec3 world) {
    if (SoundManager* sounds = SoundManager::getInstance()) sounds->PlaySound(kDigSound);
    Node* effect = DigEffectParent ? Take(kDigEffect, DigEffectParent) : nullptr;
    if (!effect) return;
    const Vec3 at = DigEffectParent->InverseTransformPoint(world);
    effect->SetLocalPosition({at.x, at.y, 0});
    effect->SetLocalScale({1, 1, 1});
    if (auto* clips = effect->GetComponent<engine::ClipPlayer>(); clips && clips->GetClip(kDigClip)) clips->Play(kDigClip);
    PutAfter(kDigEffect, effect, kDigEffectSeconds);
}

// The wait is a tween on the object itself: putting it back kills it, so an object the close
// already returned is never put back twice (and then handed out twice).
void DigPanel::PutAfter(const char* pool, Node* made, float seconds) {
    const engine::NodeHandle held = made->handle();
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    Tweens::Scale(made, made->localScale(), seconds).OnComplete([self, held, pool] {
        if (DigPanel* p = self.get()) p->Put(pool, held.get());
    });
}

void DigPanel::HammeraAnimation(int index) {
    Node* tile = Tile(index);
    Node* hammer = tile && HammeraParent ? Take(TreasureHammera::kPool, HammeraParent) : nullptr;
    auto* strike = hammer ? hammer->GetComponent<TreasureHammera>() : nullptr;
    if (!strike) return RemoveTile(index);
    const Vec3 at = HammeraParent->InverseTransformPoint(tile->position());
    hammer->SetLocalPosition(at + kHammerOffset);
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    strike->Init([self, world = tile->position()](Vec3, int i, bool) {
        DigPanel* panel = self.get();
        if (!panel) return;
        panel->RemoveTile(i);
        Node* hit = panel->TapParent ? panel->Take(kHits, panel->TapParent) : nullptr;
        if (!hit) return;
        hit->SetPosition(world);
        hit->SetLocalScale({kHitScale, kHitScale, kHitScale});
        panel->PutAfter(kHits, hit, kEffectSeconds);
    }, at, index, Pool());
}

void DigPanel::RemoveTile(int index) { Put(row_->tilePool, Tile(index)); }

Node* DigPanel::Tile(int index) const { return Content ? Content->Find(std::to_string(index)) : nullptr; }

Node* DigPanel::StripEntry(int animal) const {
    if (!AnimalContent) return nullptr;
    const GardenData& data = Data();
    if (!row_->search) return AnimalContent->Find("AnimalItem" + std::to_string(animal));
    if (animal < 0 || static_cast<size_t>(animal) >= data.Animal.size()) return nullptr;
    return AnimalContent->Find(std::to_string(data.Animal[static_cast<size_t>(animal)]));
}

void DigPanel::CheckAnimal() {
    const int i = DigRules::NewlyUncovered(Data());
    if (i < 0) return;
    Data().GetAnimal.push_back(i);
    AnimalAnimation(i);
}

void DigPanel::AnimalAnimation(int index) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    Node* picture = Floor ? Floor->Find(std::to_string(index)) : nullptr;
    Node* entry = StripEntry(index);
    const bool last = picture && Floor->childCount() == 1;
    // The record moves on at once; what follows only shows the old level leaving.
    if (last || DigRules::LevelDone(Data())) LevelComplete();
    if (!picture) {
        engine::Log::Warning(row_->Panel(), ": animal ", index, " has no picture; it counts as arrived");
        return AnimalArrived(index, nullptr);
    }
    const Vec3 from = picture->position();
    const Vec3 to = entry ? entry->position() : from;
    const float scale = entry ? entry->localScale().x : 1;
    Tweens::Kill(picture);
    picture->SetLocalScale({1, 1, 1});
    const engine::NodeHandle held = picture->handle();
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const DigRow& r = *row_;
    Tweens::Scale(picture, 1.0f, r.uncoverWait).SetEase(engine::Ease::Linear).OnComplete([=] {
        Node* p = held.get();
        DigPanel* panel = self.get();
        if (!p || !panel) return;
        p->SetParent(panel->node(), true);
        p->SetPosition(from);
        p->SetLocalEulerAngles({0, 0, 0});
        Tweens::Sequence()
            .AppendInterval(r.growDelay)
            .Append(Tweens::Scale(p, r.growScale, kStep).SetEase(engine::Ease::Linear))
            .Append(Tweens::Move(p, to, kStep).SetEase(engine::Ease::Linear))
            .Append(Tweens::Scale(p, scale, r.shrinkSeconds).SetEase(engine::Ease::Linear))
            .AppendCallback([held, self, index] {
                if (DigPanel* q = self.get()) q->AnimalArrived(index, held.get());
            })
            .SetTarget(p);
    });
}

void DigPanel::LevelComplete() {
    GardenData& data = Data();
    UtilTools::getInstance().GetRewardList(DigEvent::RewardList(data.Level));
    data.Level += 1;
    if (data.Level < DigRules::kLevels) DigEvent::UpdateData(*row_);
    else PlayerDataManager::Save();
}

void DigPanel::AnimalArrived(int index, Node* picture) {
    const Vec3 at = picture ? picture->position() : Vec3{};
    Put(kPictures, picture);
    if (!row_->search) {
        Node* entry = StripEntry(index);
        if (auto* icon = entry ? entry->GetComponent<engine::Image>() : nullptr) icon->SetColor(kFound);
    }
    Sparkle(at);
    if (!Floor || Floor->childCount() == 0) return BoxAnimation();
    if (row_->search) UpdateAnimalData();
    FiveGuideInit();
    UpdateProgress();
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void DigPanel::Sparkle(Vec3 at) {
    Node* layer = row_->search ? EffectParent : PrefabParent;
    const CanvasMgr* mgr = canvasMgr();
    EventIconFlight::Burst({Pool(), layer ? layer : node(), mgr ? mgr->GetCanvasSize() : engine::Vec2{}}, at);
}

// --- the level change

void DigPanel::BoxAnimation() {
    NodeLookup::Show(Bottom, false);
    if (row_->search && AnimalContent)
        for (const auto& entry : AnimalContent->children()) {
            NodeLookup::Show(entry->Find("text"), false);
            NodeLookup::Show(entry->Find("complete"), true);
        }
    for (Node* part : {Content, AnimalContent, BottomLay, Bg})
        if (part) {
            Tweens::Kill(part);
            Tweens::Scale(part, 0.0f, kStep).SetEase(engine::Ease::Linear);
        }
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    ExtendTools::SetTimeOut(this, [self] {
        DigPanel* panel = self.get();
        if (!panel) return;
        panel->ClearContent();
        panel->ClearFloor();
        panel->SetProgressContentPosition();
        panel->MoveProgress();
    }, kStep);
}

void DigPanel::MoveProgress() {
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const auto shake = [self] {
        DigPanel* panel = self.get();
        if (!panel) return;
        const int level = panel->Data().Level;
        NodeLookup::Write(panel->DescText, level);
        Node* target = panel->Box;
        if (level < DigEvent::Rows() && level >= 1 && level - 1 < panel->markers_)
            target = panel->ItemsContent->children()[static_cast<size_t>(level - 1)].get();
        panel->ShakeAnimation(0, target);
    };
    if (!ProgressTop) return shake();
    Tweens::Kill(ProgressTop);
    Tweens::SizeDelta(ProgressTop, {DigRules::kMarker * static_cast<float>(Data().Level), 16}, kStep).OnComplete(shake);
}

void DigPanel::ShakeAnimation(int count, Node* target) {
    if (count >= kShakes || !target) return LevelUpAnimationFinish();
    const float angle = count % 4 == 0 ? 3.0f : count % 4 == 2 ? -3.0f : 0.0f;
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const engine::NodeHandle held = target->handle();
    Tweens::LocalRotateZ(target, angle, kShakeStep).SetEase(engine::Ease::Linear).OnComplete([self, held, count] {
        if (DigPanel* panel = self.get()) panel->ShakeAnimation(count + 1, held.get());
    });
}

void DigPanel::LevelUpAnimationFinish() {
    ProgressInit();
    UpdateProgress();
    CanvasMgr* mgr = canvasMgr();
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    const auto next = [self] {
        if (DigPanel* panel = self.get()) panel->LevelUpAnimationFinishCall();
    };
    if (!mgr) return next();
    mgr->ShowGetPiecePanel(DigEvent::RewardList(Data().Level - 1), next, kRewardTitleRow);
}

void DigPanel::LevelUpAnimationFinishCall() {
    if (DigEvent::Finished(*row_)) return EndEvent();
    ContentInit();
    for (Node* part : {Content, BottomLay, Bg})
        if (part) {
            Tweens::Kill(part);
            Tweens::Scale(part, 1.0f, kStep).SetEase(engine::Ease::Linear);
        }
    const engine::Handle<DigPanel> self = handle<DigPanel>();
    ExtendTools::SetTimeOut(this, [self] {
        DigPanel* panel = self.get();
        if (!panel) return;
        panel->AnimalInit();
        panel->BottomInit();
        panel->FloorInit();
        panel->BottomLayInit();
        NodeLookup::Show(panel->Bottom, true);
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
    }, kStep);
    DigEvent::RefreshCardTime(*row_);
}

// The end panel pays and clears the end flag itself, so a quit before its tap offers it again.
void DigPanel::EndEvent() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->HideTopMask();
    DigEvent::RefreshCardTime(*row_);
    if (mgr) {
        if (row_->search) mgr->ShowSearchEndPanel();
        else mgr->ShowGardenEndPanel();
    }
    OnClickedCloseBtn();
}

// --- tools from the pack

void DigPanel::ItemAnimation(Vec3 from, int count) {
    if (!row_->search) Data().Count += count;
    NodeLookup::Write(CountText, "x" + std::to_string(Data().Count));
    if (!Icon || count < 1) return;
    const CanvasMgr* mgr = canvasMgr();
    if (row_->search) {
        const EventIconFlight::Space space{Pool(), PrefabParent ? PrefabParent : node(),
                                           mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920}};
        const float scale = Icon->localScale().x;
        EventIconFlight::ItemAnimation(space, node()->InverseTransformPoint(from), node()->InverseTransformPoint(Icon->position()),
                                       count, 0.5f, scale, "icon/search_icon", nullptr);
        return;
    }
    const auto* sprite = Icon->GetComponent<engine::Image>();
    Node* layer = mgr && mgr->PrefabParent ? mgr->PrefabParent : node();
    for (int k = 0; k < std::min(kToolFlights, count); ++k) {
        Node* icon = Take(kPictures, layer);
        if (!icon) return;
        icon->SetPosition(from);
        icon->SetLocalScale({kToolScale, kToolScale, kToolScale});
        if (auto* image = icon->GetComponent<engine::Image>(); image && sprite) {
            image->SetSprite(sprite->sprite());
            image->SetNativeSize();
        }
        const engine::NodeHandle held = icon->handle();
        const engine::Handle<DigPanel> self = handle<DigPanel>();
        Tweens::Move(icon, Icon->position(), kToolSeconds).SetDelay(kToolGap * static_cast<float>(k)).OnComplete([held, self] {
            if (DigPanel* panel = self.get()) panel->Put(kPictures, held.get());
        });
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
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void DigPanel::ClosePanel() {
    std::vector<Node*> list;
    for (Node* layer : {PrefabParent, EffectParent, TapParent}) {
        Children(layer, list);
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
    DigEvent::RefreshCardCount(*row_);
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(row_->StartPanel());
    StopCountDown();
}

// --- tutorial

void DigPanel::ShowGuide(int offset, const Node* tile) {
    CanvasMgr* mgr = canvasMgr();
    const int step = row_->guideStep + offset;
    if (!mgr || mgr->GuideData.List.size() <= static_cast<size_t>(step)) return;
    GuideItemConfigs& config = mgr->GuideData.List[static_cast<size_t>(step)];
    if (tile) {
        const Vec3 at = node()->InverseTransformPoint(tile->position());
        config.Size = kGuideHole;
        config.Position = {at.x, at.y};
        config.FingerPosition = {at.x, at.y - kFingerBelow, 0};
    }
    mgr->ShowGuidePanel(step, config);
}

void DigPanel::GuideInit() {
    GardenData& data = Data();
    if (!data.IsGuide) return;
    data.IsGuide = false;
    ShowGuide(0, nullptr);
}

void DigPanel::TwoGuideInit() { ShowGuide(1, nullptr); }

void DigPanel::ThreeGuideInit() {
    const GardenData& data = Data();
    ShowGuide(2, data.AnimalCode.empty() ? nullptr : Tile(data.AnimalCode[0]));
}

void DigPanel::FourGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    const GardenData& data = Data();
    if (!(flags.*row_->firstGuide) || data.AnimalCode.empty()) return;
    flags.*row_->firstGuide = false;
    ShowGuide(3, Tile(data.AnimalCode[0] + 4));
}

void DigPanel::FiveGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!(flags.*row_->secondGuide)) return;
    flags.*row_->secondGuide = false;
    ShowGuide(4, nullptr);
}

void DigPanel::SixGuideInit() { ShowGuide(5, nullptr); }

}  // namespace game
