#include "events/dress/DressPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/DressData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/dress/DressConfigs.h"
#include "events/dress/DressEvent.h"
#include "events/dress/DressFlight.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressItem.h"
#include "events/dress/DressRules.h"
#include "events/dress/DressUIButtonAnimation.h"
#include "ui/CanvasMgr.h"
#include "ui/DressMapStatus.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kGoodScale = 0.8f;
constexpr float kPlacedScale = 0.7f;
constexpr float kPlaceTime = 0.25f;
constexpr float kBarWidth = 300;
constexpr float kBarHeight = 30;

// A tween on `target` that only waits, so killing the target's tweens cancels it.
void After(Node* target, float seconds, std::function<void()> call) {
    if (!target) return;
    engine::Tweens::Sequence().AppendInterval(seconds).AppendCallback(std::move(call)).SetTarget(target);
}

int SlotNumber(const std::string& name) {
    try {
        size_t used = 0;
        const int n = std::stoi(name, &used);
        return used == name.size() ? n : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

engine::Image* ImageOf(Node* node) { return node ? node->GetComponent<engine::Image>() : nullptr; }

PlayerVector3& Stored(std::shared_ptr<PlayerVector3>& value) {
    if (!value) value = std::make_shared<PlayerVector3>();
    return *value;
}

std::shared_ptr<const engine::SkeletonData> BoxSkeleton() {
    static const std::shared_ptr<const engine::SkeletonData> data = [] {
        constexpr const char* kPath = "skeleton/DressBox.json";
        const auto text = engine::Resources::LoadText(kPath);
        auto parsed = text ? engine::SkeletonData::Parse(*text, kPath) : nullptr;
        if (!parsed) engine::Log::Error("DressPanel: no ", kPath, "; the box does not move");
        return parsed;
    }();
    return data;
}

}  // namespace

const PartTable<DressPanel>& DressPanel::Parts() {
    using P = DressPanel;
    using engine::Text;
    static const PartTable<P> table(
        DressHooks::kPanel,
        {ComponentPart<Text>("bg/Top/TimeText", &P::TimeText, PartKind::Text), NodePart("bg/NodeParent", &P::NodeParent),
         NodePart("bg/NodeParent/HouseParent", &P::HouseParent), NodePart("bg/NodeParent/TripleParent", &P::TripleParent),
         ComponentPart<engine::Image>("bg/NodeParent/CirItem", &P::CirItem, PartKind::Image),
         NodePart("bg/GoodsParent", &P::GoodsParent), NodePart("bg/PrefabParent", &P::PrefabParent),
         NodePart("bg/TextParent", &P::TextParent), ComponentPart<engine::Image>("bg/Red", &P::Red, PartKind::Image),
         NodePart("bg/Top/Progress/Rect", &P::Rect), ComponentPart<Text>("bg/Top/Progress/ProgressText", &P::ProgressText, PartKind::Text),
         NodePart("bg/Bottom/Btn", &P::Btn), NodePart("bg/Bottom/Btn/Box", &P::Box), NodePart("bg/Bottom/Btn/Lanunch", &P::Lanunch),
         NodePart("bg/Bottom/Btn/BoxRaycast", &P::BoxRaycast), ButtonPart("bg/Bottom/Btn/BoxRaycast", &P::OnClickedBoxBtn),
         NodePart("bg/Bottom/TipBtn/TipAdd", &P::TipAdd), NodePart("bg/Bottom/TipBtn/TipCountObj", &P::TipCountObj),
         ComponentPart<Text>("bg/Bottom/TipBtn/TipCountObj/TipCountText", &P::TipCountText, PartKind::Text),
         NodePart("bg/Bottom/TipBtn/TipIcon", &P::TipIcon), ButtonPart("bg/Bottom/TipBtn", &P::OnClickedTipBtn),
         NodePart("bg/Bottom/TimeBtn/TimeAdd", &P::TimeAdd), NodePart("bg/Bottom/TimeBtn/TimeCountObj", &P::TimeCountObj),
         ComponentPart<Text>("bg/Bottom/TimeBtn/TimeCountObj/TimeCountText", &P::TimeCountText, PartKind::Text),
         NodePart("bg/Bottom/TimeBtn/TimeIcon", &P::TimeIcon), ButtonPart("bg/Bottom/TimeBtn", &P::OnClickedTimeBtn),
         NodePart("bg/Bottom/HelpBtn/HelpAdd", &P::HelpAdd), NodePart("bg/Bottom/HelpBtn/HelpCountObj", &P::HelpCountObj),
         ComponentPart<Text>("bg/Bottom/HelpBtn/HelpCountObj/HelpCountText", &P::HelpCountText, PartKind::Text),
         NodePart("bg/Bottom/HelpBtn/HelpIcon", &P::HelpIcon), ButtonPart("bg/Bottom/HelpBtn", &P::OnClickedHelpBtn),
         NodePart("bg/ScaleBtn/Amplify", &P::Amplify), NodePart("bg/ScaleBtn/Reduce", &P::Reduce),
         ButtonPart("bg/ScaleBtn", &P::OnClickedScaleBtn), ButtonPart("bg/QuitBtn", &P::OnClickedQuitBtn)});
    return table;
}

void DressPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    IconList = {TipIcon, TimeIcon, HelpIcon};
    if (Box) {
        auto* anim = Box->GetComponent<engine::SkeletonAnimation>();
        if (!anim) anim = Box->AddComponent<engine::SkeletonAnimation>();
        if (!anim->data()) anim->SetSkeletonData(BoxSkeleton());
    }
    for (const char* path : {"bg/Bottom/Btn/BoxRaycast", "bg/Bottom/TipBtn", "bg/Bottom/TimeBtn", "bg/Bottom/HelpBtn", "bg/ScaleBtn", "bg/QuitBtn"}) {
        Node* button = node()->Find(path);
        if (!button) continue;
        auto* press = button->GetComponent<DressUIButtonAnimation>();
        if (!press) press = button->AddComponent<DressUIButtonAnimation>();
        press->Script = this;
    }
    if (NodeParent) {
        Touch = NodeParent->GetComponent<DressEvent>();
        if (!Touch) Touch = NodeParent->AddComponent<DressEvent>();
        Touch->Script = this;
    }
}

void DressPanel::Init(const std::any& data) {
    engine::Tweens::Kill(node());
    const int* house = std::any_cast<int>(&data);
    HouseIndex = house ? *house : 1;
    if (NodeParent) {
        NodeParent->SetLocalScale({1, 1, 1});
        NodeParent->SetLocalPosition({0, 0, 0});
    }
    IsUpdateNodeParentPosition = true;
    IsRevive = false;
    IsUpdate = false;
    CirIndex = -1;
    engine::Tweens::Kill(PrefabParent);
    for (Node* icon : IconList)
        if (icon) icon->SetLocalScale({1, 1, 1});
    if (CirItem) {
        engine::Tweens::Kill(CirItem);
        CirItem->SetColor(engine::Color::White());
        CirItem->node()->SetActive(false);
    }
    DressData& record = DressHooks::Data();
    record.Video.resize(std::max<size_t>(4, record.Video.size()), 0);
    std::fill(record.Video.begin(), record.Video.begin() + 3, 0);
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    ShowAni([held] {
        if (DressPanel* panel = held.get()) panel->StartCountdown();
    });
    CompleteList = record.CompleteList;
    DowncountTimeCount = record.DowncountTime;
    CountdownInit();
    if (Red) Red->node()->SetActive(false);
    NodeInit();
    CreateHouse();
    GoodsInit();
    BoxInit();
    for (int type = 0; type < 3; ++type) PropInit(type);
    UpdateProgress();
    AmplifyReduceInit();
    if (TimeText) TimeText->node()->SetLocalScale({1, 1, 1});
}

// --- the house

void DressPanel::CreateHouse() {
    const std::string name = "House" + std::to_string(HouseIndex);
    House = HouseParent ? DressHooks::Instantiate(name.c_str(), HouseParent) : nullptr;
    if (!House) {
        engine::Log::Error("DressPanel: no ", name, " in the bundle");
        return;
    }
    House->SetLocalPosition({0, 0, 0});
    House->SetLocalScale({DressRules::kHouseScale, DressRules::kHouseScale, DressRules::kHouseScale});
    House->SetLocalEulerAngles({0, 0, 0});
    IconWidth = House->size().x;
    IconHeight = House->size().y;
    ArtLevel = DressHooks::Data().Level + 1;
    for (int s = 1; s <= Slots(); ++s) {
        Node* slot = Slot(s);
        const bool placed = Has(CompleteList, s);
        slot->SetActive(placed);
        const std::string art = std::to_string(ArtLevel) + "_" + std::to_string(s);
        if (!DressHooks::BundleHas(art.c_str())) continue;
        if (Node* made = DressHooks::Instantiate(art.c_str(), slot)) {
            made->SetName(art);
            made->SetLocalScale({1, 1, 1});
            made->SetLocalEulerAngles({0, 0, 0});
            made->SetLocalPosition({0, 0, 0});
            made->SetActive(placed);
            if (engine::Image* own = ImageOf(slot); own && placed) own->SetEnabled(false);
        }
    }
}

int DressPanel::Slots() const { return House ? static_cast<int>(House->childCount()) : 0; }

Node* DressPanel::Slot(int slot) const {
    if (!House || slot < 1 || slot > Slots()) return nullptr;
    return House->children()[static_cast<size_t>(slot - 1)].get();
}

// Saved goods come back where they floated; a slot already placed, unknown or listed twice is
// dropped from the record instead of floating a second copy.
void DressPanel::GoodsInit() {
    DressData& record = DressHooks::Data();
    const std::vector<DressAdriftItemData> saved = record.Adrift;
    record.Adrift.clear();
    for (const DressAdriftItemData& entry : saved) {
        const bool known = Slot(entry.Index) && !Has(CompleteList, entry.Index);
        const bool twice = std::any_of(record.Adrift.begin(), record.Adrift.end(),
                                       [&](const DressAdriftItemData& e) { return e.Index == entry.Index; });
        if (!known || twice) {
            engine::Log::Warning("DressPanel: the saved good of slot ", entry.Index, " is dropped");
            continue;
        }
        const PlayerVector3 at = entry.Position ? *entry.Position : PlayerVector3{};
        CreateGoods(entry.Index, {at.x, at.y, 0});
    }
}

std::vector<DressItem*> DressPanel::Goods() const {
    std::vector<DressItem*> goods;
    if (!GoodsParent) return goods;
    for (const auto& child : GoodsParent->children())
        if (auto* good = child->GetComponent<DressItem>()) goods.push_back(good);
    return goods;
}

bool DressPanel::GetBoxStatus() const {
    std::vector<int> taken = CompleteList;
    for (const DressAdriftItemData& e : DressHooks::Data().Adrift) taken.push_back(e.Index);
    for (int s = 1; s <= Slots(); ++s)
        if (!Has(taken, s)) return true;
    return false;
}

void DressPanel::PlayBox(const char* clip) const {
    auto* anim = Box ? Box->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (anim && anim->data() && anim->HasAnimation(clip)) anim->SetAnimation(0, clip, false);
}

void DressPanel::BoxInit() {
    const bool goods = GetBoxStatus();
    NodeLookup::Show(BoxRaycast, goods);
    NodeLookup::Show(Box, goods);
    if (!goods) return;
    PlayBox("stand1");
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    After(node(), 0.7f, [held] {
        if (DressPanel* panel = held.get()) panel->PlayBox("stand2");
    });
}

void DressPanel::OnClickedBoxBtn() {
    FinishGuide();
    CheckGoods();
}

void DressPanel::CheckGoods() {
    std::vector<int> taken = CompleteList;
    for (const DressAdriftItemData& e : DressHooks::Data().Adrift) taken.push_back(e.Index);
    const auto slot = DressRules::NextGood(Slots(), taken, [](int n) { return engine::Random::Range(0, n); });
    if (!slot) return;
    CreateGoods(*slot, {0, 0, 0});
    BoxAnimation();
}

void DressPanel::BoxAnimation() {
    const bool goods = GetBoxStatus();
    NodeLookup::Show(BoxRaycast, goods);
    PlayBox("stand3");
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    After(PrefabParent, 0.45f, [held] {
        DressPanel* panel = held.get();
        if (!panel || panel->GetBoxStatus()) return;
        panel->PlayBox("stand4");
        After(panel->node(), 0.8f, [held] {
            if (DressPanel* p = held.get()) NodeLookup::Show(p->Box, false);
        });
    });
}

void DressPanel::CreateGoods(int slot, Vec3 position) {
    Node* source = Slot(slot);
    if (!source || !GoodsParent) return;
    Node* good = Node::Instantiate(*source, GoodsParent);
    good->SetActive(true);
    if (engine::Image* image = ImageOf(good)) {
        image->SetEnabled(true);
        image->SetRaycastTarget(true);
    }
    const float sign = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    const Vec3 angle{0, 0, sign * engine::Random::Range(10.0f, 15.0f)};
    good->SetLocalEulerAngles(angle);
    good->SetLocalScale({kGoodScale, kGoodScale, kGoodScale});
    NodeLookup::Show(good->Find("mask"), false);
    const bool fresh = position.x == 0 && position.y == 0;
    Vec3 rest = position;
    if (fresh) {
        const float width = DressFlight::Canvas().x;
        const float r = std::max(0.0f, (width - good->size().x * kGoodScale - 120) / 2);
        rest = {engine::Random::Range(-r, r), engine::Random::Range(-350.0f, 100.0f), 0};
    }
    good->SetLocalPosition(rest);
    auto* item = good->AddComponent<DressItem>();
    item->Init(slot, this, rest, angle);
    GoodGuide(*item);
    ChangeAdriftData(*item);
    if (fresh) FlyOut(good, rest);
    else item->LoogAnimation();
}

// Out of the box on a curve, growing with the view's zoom, then it floats where it rests.
void DressPanel::FlyOut(Node* good, Vec3 rest) {
    auto* item = good->GetComponent<DressItem>();
    item->SetIsMove(true);
    const Vec3 start = node()->InverseTransformPoint(Lanunch ? Lanunch->position() : good->position());
    const Vec3 end = node()->InverseTransformPoint(GoodsParent->TransformPoint(rest));
    const float zoom = GetNodeScale();
    good->SetParent(node(), false);
    good->SetLocalPosition(start);
    good->SetLocalEulerAngles({0, 0, 0});
    good->SetLocalScale({0.2f * zoom, 0.2f * zoom, 0.2f * zoom});
    const Vec3 control{(start.x + end.x) / 2 + 200, std::max(start.y, end.y) + 200, 0};
    auto path = Bezier::GetBeizerPointList(12, start, control, end);
    const engine::NodeHandle held = good->handle();
    const engine::Handle<DressPanel> panel = handle<DressPanel>();
    engine::Tweens::Sequence()
        .AppendInterval(0.1f)
        .Append(engine::Tweens::LocalPath(good, std::move(path), 0.3f).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(good, kGoodScale * zoom, 0.3f).SetEase(engine::Ease::Linear))
        .AppendCallback([held, panel, rest] {
            Node* n = held.get();
            DressPanel* p = panel.get();
            if (!n || !p || !p->GoodsParent) return;
            n->SetParent(p->GoodsParent, false);
            n->SetLocalPosition(rest);
            n->SetLocalScale({kGoodScale, kGoodScale, kGoodScale});
            n->SetLocalEulerAngles({0, 0, 0});
            if (auto* good = n->GetComponent<DressItem>()) {
                good->LoogAnimation();
                good->SetIsMove(false);
            }
        })
        .SetTarget(good);
}

engine::Vec3 DressPanel::GetPosition(engine::Vec2 screenPoint) const {
    if (!GoodsParent) return {screenPoint.x, screenPoint.y, 0};
    Vec3 local = GoodsParent->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    local.z = 0;
    return local;
}

engine::Vec2 DressPanel::GetRangeSize() const {
    const Vec3 scale = House ? House->localScale() : Vec3{1, 1, 1};
    return {IconWidth * scale.x, IconHeight * scale.y};
}

bool DressPanel::CheckPlace(int slot) const {
    const Node* target = Slot(slot);
    const Node* parents = target ? target->Find("parent") : nullptr;
    if (!target) return false;
    if (!parents) return true;
    std::vector<int> needed;
    for (const auto& child : parents->children()) needed.push_back(SlotNumber(child->name()));
    return DressRules::PrerequisitesPlaced(needed, CompleteList);
}

bool DressPanel::CheckCoincide(Node* good, Vec3 position, int slot) {
    const auto* item = good ? good->GetComponent<DressItem>() : nullptr;
    Node* target = Slot(slot);
    if (!item || !target || !GoodsParent || item->GetIsMove() || item->GetIsDestroy() || Has(CompleteList, slot)) return false;
    Vec3 s = GoodsParent->InverseTransformPoint(target->position());
    s.z = 0;
    if (!DressRules::Coincides({position.x - s.x, position.y - s.y}) || !CheckPlace(slot)) return false;
    CompleteAnimation(good, s, slot);
    return true;
}

// The last slot counts the house, resets it and pays its row in one save, before any
// animation: a quit during the reward panel neither loses nor repeats the house.
void DressPanel::CompleteAnimation(Node* good, Vec3 target, int slot) {
    auto* item = good->GetComponent<DressItem>();
    if (engine::Image* image = ImageOf(good)) image->SetRaycastTarget(false);
    item->SetIsDestroy(true);
    CompleteList.push_back(slot);
    const bool finished = static_cast<int>(CompleteList.size()) >= Slots();
    // The placement joins the record before the save, so the saved house has it.
    ChangeCompleteData();
    RemoveAdrift(slot, !finished);
    UpdateProgress();
    PlacedGuide();
    if (CirIndex == slot) {
        FinishHouseAnimation();
        CirIndex = -1;
        if (CirItem) {
            engine::Tweens::Kill(CirItem);
            CirItem->SetColor(engine::Color::White());
            CirItem->node()->SetActive(false);
        }
    }
    if (finished) {
        IsUpdate = false;
        StopRoutine(countdown_);
        DressData& record = DressHooks::Data();
        if (const DressItemConfigs* row = DressRules::FinishHouse(record, DressHooks::Configs()))
            UtilTools::getInstance().GetRewardList(row->Reward);
        PlayerDataManager::Save();
        engine::Tweens::Kill(node());
        SetIsUpdateNodeParentPosition(false);
    }
    engine::Tweens::Kill(good);
    const engine::NodeHandle held = good->handle();
    const engine::Handle<DressPanel> panel = handle<DressPanel>();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(good, target, kPlaceTime).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::LocalRotate(good, {0, 0, 0}, kPlaceTime).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(good, kPlacedScale, kPlaceTime).SetEase(engine::Ease::Linear))
        .AppendCallback([held, panel, slot, finished] {
            DressPanel* p = panel.get();
            if (!p) return;
            p->ShowPlaced(slot);
            if (Node* n = held.get()) {
                const EventIconFlight::Space space{EventPool::Of(*p->node()), p->TripleParent, {}, 0};
                EventIconFlight::Burst(space, n->position());
                Node::Destroy(n);
            }
            p->HouseMaskInit();
            if (finished) p->Success();
        })
        .SetTarget(good);
}

void DressPanel::ShowPlaced(int slot) {
    Node* target = Slot(slot);
    if (!target) return;
    target->SetActive(true);
    Node* art = target->Find(std::to_string(ArtLevel) + "_" + std::to_string(slot));
    if (!art) return;
    art->SetActive(true);
    if (engine::Image* own = ImageOf(target)) own->SetEnabled(false);
}

void DressPanel::HouseMaskInit() {
    for (int s = 1; s <= Slots(); ++s) {
        const Node* mask = Slot(s)->Find("mask");
        if (!mask) continue;
        for (const auto& child : mask->children()) child->SetActive(Has(CompleteList, SlotNumber(child->name())));
    }
}

void DressPanel::Success() {
    IsUpdate = false;
    StopRoutine(countdown_);
    engine::Tweens::Kill(node());
    SetIsUpdateNodeParentPosition(false);
    CanvasMgr* mgr = canvasMgr();
    const DressItemConfigs* row = DressRules::RewardRow(DressHooks::Configs(), DressHooks::Data().Level);
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    const auto done = [held] {
        DressPanel* panel = held.get();
        CanvasMgr* m = panel ? panel->canvasMgr() : nullptr;
        if (!panel || !m) return;
        panel->OnClickedCloseBtn();
        m->ShowDressMapPanel(DressMapStatus::Success);
    };
    constexpr int kRewardTitleRow = 18;
    if (row && mgr) return mgr->ShowGetPiecePanel(row->Reward, done, kRewardTitleRow);
    done();
}

void DressPanel::UpdateProgress() {
    const int placed = static_cast<int>(CompleteList.size());
    const int slots = Slots();
    NodeLookup::Write(ProgressText, "<color=#FFFF42>" + std::to_string(placed) + "<color=#FFFFFF>/" + std::to_string(slots));
    if (Rect) Rect->SetSizeDelta({slots > 0 ? static_cast<float>(placed) / static_cast<float>(slots) * kBarWidth : 0, kBarHeight});
}

// --- the saved state

void DressPanel::ChangeAdriftData(const DressItem& good) const {
    std::vector<DressAdriftItemData>& adrift = DressHooks::Data().Adrift;
    const PlayerVector3 at = good.GetPosition();
    for (DressAdriftItemData& entry : adrift) {
        if (entry.Index != good.GetIndex()) continue;
        entry.Position = std::make_shared<PlayerVector3>(at);
        return;
    }
    DressAdriftItemData entry;
    entry.Index = good.GetIndex();
    entry.Position = std::make_shared<PlayerVector3>(at);
    adrift.push_back(std::move(entry));
}

void DressPanel::RemoveAdrift(int slot, bool save) const {
    std::vector<DressAdriftItemData>& adrift = DressHooks::Data().Adrift;
    const auto found = std::find_if(adrift.begin(), adrift.end(), [slot](const DressAdriftItemData& e) { return e.Index == slot; });
    if (found != adrift.end()) adrift.erase(found);
    if (save) PlayerDataManager::Save();
}

void DressPanel::ChangeCompleteData() const { DressHooks::Data().CompleteList = CompleteList; }

// --- zoom and pan

float DressPanel::GetNodeScale() const { return NodeParent ? NodeParent->localScale().x : 1; }

void DressPanel::SetNodeScale(Vec3 scale) {
    if (IsUpdateNodeParentPosition) ButtonSetNodeScale(scale);
}

void DressPanel::ButtonSetNodeScale(Vec3 scale) {
    if (!NodeParent) return;
    NodeParent->SetLocalScale(scale);
    ChangeParentPositionScale(NodeParent->localPosition(), scale.x);
}

void DressPanel::UpdateNodeParentPosition(float dx, float dy) {
    if (!IsUpdateNodeParentPosition || !NodeParent) return;
    const engine::Vec2 canvas = DressFlight::Canvas();
    const Vec3 house = House ? House->localScale() : Vec3{1, 1, 1};
    const Vec3 zoom = NodeParent->localScale();
    const Vec3 at = NodeParent->localPosition();
    const Vec3 next{DressRules::PanAxis(at.x, dx, IconWidth * house.x * zoom.x, canvas.x),
                    DressRules::PanAxis(at.y, dy, IconHeight * house.y * zoom.y, canvas.y), 0};
    NodeParent->SetLocalPosition(next);
    ChangeParentPositionScale(next, zoom.x);
}

void DressPanel::ChangeParentPositionScale(Vec3 position, float scale) const {
    DressData& record = DressHooks::Data();
    record.ParentPosition = std::make_shared<PlayerVector3>(PlayerVector3{position.x, position.y, 0});
    record.ParentScale = scale;
}

void DressPanel::NodeInit() {
    if (!NodeParent) return;
    DressData& record = DressHooks::Data();
    const PlayerVector3& at = Stored(record.ParentPosition);
    NodeParent->SetLocalPosition({at.x, at.y, 0});
    NodeParent->SetLocalScale({record.ParentScale, record.ParentScale, record.ParentScale});
}

void DressPanel::OnClickedScaleBtn() {
    const float next = DressRules::ZoomButton(DressHooks::Data().ParentScale);
    ButtonSetNodeScale({next, next, next});
    AmplifyReduceInit();
}

void DressPanel::AmplifyReduceInit() {
    const bool in = DressRules::ZoomInFace(DressHooks::Data().ParentScale);
    NodeLookup::Show(Amplify, in);
    NodeLookup::Show(Reduce, !in);
}

void DressPanel::SetIsUpdateNodeParentPosition(bool value) {
    engine::Tweens::Kill(node());
    IsUpdateNodeParentPosition = value;
}

void DressPanel::DelayIsUpdateNodeParentPosition() {
    engine::Tweens::Kill(node());
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    After(node(), 0.5f, [held] {
        if (DressPanel* panel = held.get()) panel->SetIsUpdateNodeParentPosition(true);
    });
}

void DressPanel::OnClickedQuitBtn() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr) mgr->ShowDressMapPanel(DressMapStatus::None);
}

void DressPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void DressPanel::ClosePanel() {
    FinishHouseAnimation();
    IsUpdate = false;
    StopRoutine(countdown_);
    engine::Tweens::Kill(node());
    engine::Tweens::Kill(PrefabParent);
    for (Node* icon : IconList)
        if (icon) icon->SetLocalScale({0.4f, 0.4f, 0.4f});
    if (Red) {
        engine::Tweens::Kill(Red);
        Red->node()->SetActive(false);
    }
    if (TimeText) engine::Tweens::Kill(TimeText->node());
    StopAllRoutines();
    PoolMgr* pool = EventPool::Of(*node());
    const auto clear = [](Node* layer, const std::function<void(Node*)>& each) {
        if (!layer) return;
        std::vector<Node*> children;
        for (const auto& child : layer->children()) children.push_back(child.get());
        for (Node* child : children) {
            engine::Tweens::Kill(child);
            each(child);
        }
    };
    const auto destroy = [](Node* n) { Node::Destroy(n); };
    clear(PrefabParent, destroy);
    clear(TripleParent, [pool](Node* n) {
        if (pool) pool->PutPool(ConfigMgr::TripleEffect, n);
        else Node::Destroy(n);
    });
    clear(HouseParent, destroy);
    clear(GoodsParent, destroy);
    clear(TextParent, destroy);
    // Goods still flying out of the box sit under the panel itself.
    std::vector<Node*> flying;
    for (const auto& child : node()->children())
        if (child->GetComponent<DressItem>()) flying.push_back(child.get());
    for (Node* n : flying) {
        engine::Tweens::Kill(n);
        Node::Destroy(n);
    }
    House = nullptr;
    if (CirItem) {
        engine::Tweens::Kill(CirItem);
        CirItem->SetColor(engine::Color::White());
    }
}

}  // namespace game
