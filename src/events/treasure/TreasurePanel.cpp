#include "events/treasure/TreasurePanel.h"

#include <algorithm>
#include <string>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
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
constexpr Vec3 kHammerOffset{64, 16, 0};
constexpr float kEffectScale = 0.7f;
constexpr float kEffectSeconds = 2;
constexpr float kEffectLift = 100;
constexpr float kTipBelow = 200;
constexpr float kCompleteWait = 0.5f;
constexpr float kBarHeight = 16;
constexpr int kTitleRow = 415;
constexpr int kPackRow = 468;
constexpr int kOverRow = 402;
constexpr int kDoneRow = 401;
constexpr const char* kHammerSprite = "icon/hammer_icon";
constexpr engine::Color kClaimedTint{1, 1, 1, 0.7f};
constexpr engine::Color kOpenTint{1, 1, 1, 1};

void Play(const std::string& sound) {
    if (SoundManager* s = SoundManager::getInstance()) s->PlaySound(sound);
}

// "Ice1" or "Ice2".
void PlayIce() { Play("Ice" + std::to_string(engine::Random::Range(1, 3))); }

bool Has(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

std::string SlotPath(int k) { return "bg/bottom/reward" + std::to_string(k); }

}  // namespace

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
    for (int k = 0; k < kRewardSlots; ++k)
        parts.push_back(SlotPart(SlotPath(k + 1) + "/btn", &P::GetBtns, k, &P::OnClickedGetBtn));
    static const PartTable<P> table("TreasurePanel", std::move(parts));
    return table;
}

TreasureData& TreasurePanel::Record() { return TreasureEvent::Data(); }

int TreasurePanel::Grid() const { return Data ? Data->GridCount : 0; }

PoolMgr* TreasurePanel::Pool() { return EventPool::Of(*node()); }

Node* TreasurePanel::Take(const char* pool, Node* parent) {
    return parent ? EventPool::Take(Pool(), pool, parent, "TreasurePanel") : nullptr;
}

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

void TreasurePanel::Init(const std::any&) {
    Tweens::Kill(node());
    Tweens::Kill(Checkerboard);
    Tweens::Kill(CheckerboardTip);
    NodeLookup::Show(Mask, false);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
    NodeLookup::Show(TimeText ? TimeText->node() : nullptr, true);
    NodeLookup::Show(node()->Find("bg/bottom/img2"), true);
    for (Node* part : {Checkerboard, CheckerboardTip}) {
        NodeLookup::Show(part, true);
        if (part) part->SetLocalScale({1, 1, 1});
    }
    completing_ = false;
    ShowAni();
    StartCountDown();
    CountTextInit();
    ProgressInit();
    RewardInit();
    if (Record().Level > TreasureRules::kLevels - 1) {
        GameOver();
    } else {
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

void TreasurePanel::DisappearListInit() {
    DisappearList = Data ? TreasureRules::Uncovered(Record(), *Data) : std::vector<int>{};
}

void TreasurePanel::LoadGem() {
    if (!Data || !GemParent) return;
    const int n = static_cast<int>(Data->List.size());
    while (GemParent->childCount() < n)
        if (!Take(ConfigMgr::OrdinaryIcon.c_str(), GemParent)) return;
    const TreasureData& data = Record();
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
    for (int k = 0; k < IceParent->childCount(); ++k) IceInit(k);
}

void TreasurePanel::IceInit(int k) {
    Node* tile = IceParent->GetChild(k);
    const int g = Grid();
    if (k >= g * g) {
        tile->SetActive(false);
        return;
    }
    const int cell = TreasureRules::CellOfChild(k, g);
    tile->SetName(std::to_string(cell));
    tile->SetActive(!Has(Record().KnockedList, cell));
    tile->SetLocalScale({1, 1, 1});
    tile->SetLocalPosition(GetPosition(cell));
    ShowEdges(tile, cell);
    auto* button = tile->GetComponent<engine::Button>();
    if (!button) return;
    button->SetInteractable(true);
    button->onClick().RemoveAll();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    button->onClick().Add([self, cell, k] {
        if (TreasurePanel* panel = self.get()) panel->OnClickedChiselBtn(cell, k);
    });
}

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

// --- chiselling

void TreasurePanel::OnClickedChiselBtn(int index, int count) {
    TreasureData& data = Record();
    CanvasMgr* mgr = canvasMgr();
    if (data.Count < 1) {
        Play("ButtonClick");
        if (mgr) mgr->ShowTreasurePackPanel();
        return;
    }
    if (!IceParent || count < 0 || count >= IceParent->childCount() || Has(data.KnockedList, index)) return;
    PlayIce();
    data.Count -= 1;
    CountTextInit();
    TreasureEvent::RefreshCardCount();
    Node* tile = IceParent->GetChild(count);
    data.KnockedList.push_back(index);
    HammeraAnimation(tile->localPosition(), count);
    if (auto* button = tile->GetComponent<engine::Button>()) button->SetInteractable(false);
    if (data.IsGuide) {
        data.IsGuide = false;
        if (mgr && mgr->GuideData.List.size() > static_cast<size_t>(kGuideSecond)) {
            GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(kGuideSecond)];
            const Node* first = IceParent->GetChild(0);
            row.FingerPosition = node()->InverseTransformPoint(first->position());
            mgr->ShowGuidePanel(kGuideSecond, row);
        }
    }
    PlayerDataManager::Save();
}

void TreasurePanel::HammeraAnimation(Vec3 p, int k) {
    Node* hammer = Take(TreasureHammera::kPool, HammeraParent);
    auto* strike = hammer ? hammer->GetComponent<TreasureHammera>() : nullptr;
    if (!strike) return IceEffectInit(p, k, true);
    hammer->SetLocalPosition(p - Vec3{0, kBoardDrop, 0} + kHammerOffset);
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    strike->Init([self](Vec3 at, int index, bool status) {
        if (TreasurePanel* panel = self.get()) panel->IceEffectInit(at, index, status);
    }, p, k, Pool());
}

void TreasurePanel::IceEffectInit(Vec3 p, int k, bool status) {
    if (!IceParent || k < 0 || k >= IceParent->childCount()) return;
    IceParent->GetChild(k)->SetActive(false);
    if (status) {
        CheckIceShadow();
        CheckAllGem();
    }
    Node* effect = Take(ConfigMgr::TreasureIceEffectPool.c_str(), EffectParent);
    if (!effect) return;
    effect->SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    effect->SetLocalPosition({p.x, p.y - kBoardDrop, p.z + kEffectLift});
    const engine::NodeHandle held = effect->handle();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    Tweens::LocalMove(effect, {p.x, p.y - kBoardDrop, 0}, kEffectSeconds).OnComplete([held, self] {
        if (TreasurePanel* panel = self.get()) panel->Put(ConfigMgr::TreasureIceEffectPool.c_str(), held.get());
    });
}

void TreasurePanel::CheckAllGem() {
    if (!Data) return;
    for (const int i : TreasureRules::Uncovered(Record(), *Data)) {
        if (Has(DisappearList, i)) continue;
        DisappearList.push_back(i);
        GemAnimation(i);
    }
    if (DisappearList.size() == Data->List.size())
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
}

// --- the level change

void TreasurePanel::GemAnimation(int index) {
    Node* icon = GemParent && index < GemParent->childCount() ? GemParent->GetChild(index) : nullptr;
    TreasureWall* wall = Wall.get();
    if (!icon || !PhotoParent) return GemAnimationFinish(index);
    icon->SetActive(false);
    const Vec3 target = PhotoParent->InverseTransformPoint(wall ? wall->GetGemPosition(index) : icon->position());
    Node* copy = Node::Instantiate(*icon, PhotoParent);
    if (!copy) return GemAnimationFinish(index);
    copy->SetActive(true);
    copy->SetLocalPosition(icon->localPosition() - Vec3{0, kBoardDrop, 0});
    copy->SetLocalScale({1, 1, 1});
    copy->SetLocalEulerAngles({0, 0, 0});
    const engine::NodeHandle held = copy->handle();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    Tweens::Sequence()
        .Append(Tweens::Scale(copy, 1.5f, 0.4f).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(Tweens::LocalMove(copy, target, 0.25f).SetEase(engine::Ease::Linear))
        .Join(Tweens::Scale(copy, 0.5f, 0.25f).SetEase(engine::Ease::OutCirc))
        .AppendCallback([held, self, index] {
            if (Node* c = held.get()) {
                Tweens::Kill(c);
                Node::Destroy(c);
            }
            TreasurePanel* panel = self.get();
            if (!panel) return;
            panel->GemAnimationFinish(index);
            if (TreasureWall* w = panel->Wall.get()) w->GemAppearAnimation(index);
        })
        .SetTarget(copy);
}

void TreasurePanel::GemAnimationFinish(int) {
    if (Data && DisappearList.size() == Data->List.size()) CompleteLevel();
}

// Runs once per level: two gems landing after the last was found must not move it on twice.
void TreasurePanel::CompleteLevel() {
    if (completing_ || !IceParent) return;
    completing_ = true;
    int broke = 0;
    for (int k = 0; k < std::min(IceParent->childCount(), Grid() * Grid()); ++k) {
        Node* tile = IceParent->GetChild(k);
        if (!tile->activeSelf()) continue;
        IceEffectInit(tile->localPosition(), k, false);
        ++broke;
    }
    if (broke > 0) PlayIce();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    Tweens::Scale(node(), 1.0f, kCompleteWait).OnComplete([self] {
        if (TreasurePanel* panel = self.get()) panel->PlayTopAnimation();
    });
}

void TreasurePanel::PlayTopAnimation() {
    NodeLookup::Show(Mask, true);
    Tweens::Kill(node());
    TreasureWall* wall = Wall.get();
    TreasureData& data = Record();
    const Node* slotIcon = node()->Find(SlotPath(data.Level + 1) + "/icon");
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    if (wall) {
        wall->SetBoxPosition(slotIcon ? slotIcon->position() : wall->node()->position());
        wall->SetCall([self] {
            if (TreasurePanel* panel = self.get()) panel->RewardInit();
        });
    }
    data.Level += 1;
    data.KnockedList.clear();
    data.PutList.clear();
    if (data.Level < TreasureRules::kLevels) {
        DataInit();
        RandomPut();
        DisappearListInit();
        CreateNewWall();
    } else {
        NodeLookup::Show(SixWall, true);
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
        if (wall)
            wall->SetFunc([self] {
                if (TreasurePanel* panel = self.get()) panel->BottomHideAnimation(0);
            });
    }
    PlayerDataManager::Save();
    TreasureEvent::RefreshCardCount();
    // Last: without its clip the wall flies the box at once, and the calls above must be set.
    if (wall) wall->PlayCompleteAnimation();
    else BottomHideAnimation(data.Level < TreasureRules::kLevels ? 1 : 0);
}

void TreasurePanel::CreateNewWall() {
    if (!WallTemporary) return;
    const int level = std::min(TreasureRules::kLevels - 1, Record().Level);
    Node* made = engine::Resources::Instantiate("prefab/TreasureWall" + std::to_string(level), WallTemporary);
    auto* next = made ? made->GetComponent<TreasureWall>() : nullptr;
    if (!next) return;
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({0.5f, 0.5f, 0.5f});
    made->SetLocalEulerAngles({0, 0, 0});
    next->Init({});
    NodeLookup::Show(next->Mask, true);
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    const engine::NodeHandle picture = made->handle();
    if (TreasureWall* wall = Wall.get())
        wall->SetFunc([self, picture] {
            if (TreasurePanel* panel = self.get()) panel->AnimationComplete(picture);
        });
}

void TreasurePanel::AnimationComplete(engine::NodeHandle picture) {
    Node* made = picture.get();
    if (!made) return BottomHideAnimation(1);
    if (auto* wall = made->GetComponent<TreasureWall>(); wall && wall->Mask)
        if (auto* cover = wall->Mask->GetComponent<engine::Image>())
            Tweens::Fade(cover, 0.0f, 0.6f).SetDelay(0.4f);
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    Tweens::Scale(made, 1.0f, 1.0f).SetDelay(0.4f).OnComplete([self, picture] {
        TreasurePanel* panel = self.get();
        Node* grown = picture.get();
        if (!panel || !grown) return;
        Tweens::Kill(grown);
        grown->SetParent(panel->WallParent, false);
        grown->SetLocalPosition({0, 0, 0});
        grown->SetLocalScale({1, 1, 1});
        grown->SetLocalEulerAngles({0, 0, 0});
        if (auto* wall = grown->GetComponent<TreasureWall>()) {
            panel->Wall = wall->handle<TreasureWall>();
            NodeLookup::Show(wall->Mask, false);
            if (auto* cover = wall->Mask ? wall->Mask->GetComponent<engine::Image>() : nullptr)
                cover->SetColor(kOpenTint);
        }
        panel->BottomHideAnimation(1);
    });
}

void TreasurePanel::BottomHideAnimation(int status) {
    ProgressInit();
    if (!Checkerboard || !CheckerboardTip) return status == 0 ? GameOver() : BottomShowAnimation();
    Tweens::Kill(CheckerboardTip);
    Tweens::Kill(Checkerboard);
    Checkerboard->SetLocalScale({1, 1, 1});
    CheckerboardTip->SetLocalScale({1, 1, 1});
    const Vec3 p = CheckerboardTip->localPosition();
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    Tweens::Sequence()
        .AppendInterval(0.2f)
        .Append(Tweens::LocalMove(CheckerboardTip, p - Vec3{0, 80, 0}, 0.3f).SetEase(engine::Ease::InBack))
        .AppendCallback([self] {
            if (TreasurePanel* panel = self.get()) panel->CheckerboardTip->SetLocalScale({0, 0, 0});
        })
        .Append(Tweens::Scale(Checkerboard, 0.0f, 0.4f).SetEase(engine::Ease::InBack))
        .AppendCallback([self, status] {
            TreasurePanel* panel = self.get();
            if (!panel) return;
            if (status == 0) return panel->GameOver();
            ExtendTools::SetTimeOut(panel, [self] {
                if (TreasurePanel* p = self.get()) p->BottomShowAnimation();
            }, 0.4f);
        })
        .SetTarget(node());
}

void TreasurePanel::BottomShowAnimation() {
    LoadGem();
    LoadIce();
    NodeLookup::Show(Mask, false);
    completing_ = false;
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    const auto done = [self] {
        TreasurePanel* panel = self.get();
        if (CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr) mgr->HideTopMask();
    };
    if (!Checkerboard || !CheckerboardTip) return done();
    Tweens::Kill(CheckerboardTip);
    Tweens::Kill(Checkerboard);
    PositionInit();
    const Vec3 q = CheckerboardTip->localPosition();
    Checkerboard->SetLocalScale({0, 0, 0});
    CheckerboardTip->SetLocalScale({0, 0, 0});
    CheckerboardTip->SetLocalPosition(q - Vec3{0, 80, 0});
    Tweens::Sequence()
        .Append(Tweens::Scale(Checkerboard, 1.0f, 0.4f).SetEase(engine::Ease::OutBack))
        .AppendCallback([self] {
            if (TreasurePanel* panel = self.get()) panel->CheckerboardTip->SetLocalScale({1, 1, 1});
        })
        .Append(Tweens::LocalMove(CheckerboardTip, q, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendCallback(done)
        .SetTarget(node());
    TreasureEvent::RefreshCardTime();
}

// --- over views

void TreasurePanel::ActivityOver() {
    if (!TreasureEvent::Ended()) return;
    StopCountDown();
    NodeLookup::Show(TimeText ? TimeText->node() : nullptr, false);
    NodeLookup::Show(node()->Find("bg/bottom/img2"), false);
    NodeLookup::Show(Mask, true);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, true);
    NodeLookup::Write(DescText, StoreUi::Text(*this, kOverRow));
    NodeLookup::Show(Checkerboard, false);
    NodeLookup::Show(CheckerboardTip, false);
}

void TreasurePanel::GameOver() {
    NodeLookup::Show(Mask, true);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, true);
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDoneRow));
    NodeLookup::Show(Checkerboard, false);
    NodeLookup::Show(CheckerboardTip, false);
    if (TreasureWall* wall = Wall.get()) wall->GameOver();
    NodeLookup::Show(SixWall, true);
    ActivityOver();
}

// --- claims and close

void TreasurePanel::OnClickedGetBtn(int index) {
    TreasureData& data = Record();
    if (!TreasureRules::Claimable(data, index)) return;
    const std::vector<CommodityItem> list = TreasureEvent::RewardList(index);
    data.GetList.push_back(index);
    UtilTools::getInstance().GetRewardList(list);
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGetPiecePanel(list, nullptr, kRewardTitleRow);
    RewardItemInit(node()->Find(SlotPath(index + 1)), index);
    TreasureEvent::RefreshCardCount();
}

void TreasurePanel::OnClickedPackBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTreasurePackPanel();
}

void TreasurePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void TreasurePanel::ClosePanel() {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->CloseGuidePanel();
        mgr->RemoveBulletBox(TreasureEvent::kPanel);
    }
    std::vector<Node*> list;
    for (const auto& child : EffectParent ? EffectParent->children() : std::vector<std::shared_ptr<Node>>{})
        list.push_back(child.get());
    for (Node* effect : list) Put(ConfigMgr::TreasureIceEffectPool.c_str(), effect);
    list.clear();
    for (const auto& child : HammeraParent ? HammeraParent->children() : std::vector<std::shared_ptr<Node>>{})
        list.push_back(child.get());
    for (Node* hammer : list) {
        Tweens::Kill(hammer);
        if (auto* strike = hammer->GetComponent<TreasureHammera>()) strike->Recovery();
    }
    if (TreasureEvent::Ended()) PayUnclaimed();
    StopCountDown();
    TreasureEvent::RefreshCardCount();
}

// Each level paid is recorded with its payment and the end flag goes with them, saved once, so
// neither a reopening nor a kill pays twice.
void TreasurePanel::PayUnclaimed() {
    TreasureData& data = Record();
    const std::vector<int> levels = TreasureRules::Unclaimed(data);
    const UtilTools& tools = UtilTools::getInstance();
    const CanvasMgr* mgr = canvasMgr();
    for (size_t n = 0; n < levels.size(); ++n) {
        const int level = levels[n];
        const std::vector<CommodityItem> list = TreasureEvent::RewardList(level);
        data.GetList.push_back(level);
        if (n > 0) {
            tools.GetRewardList(list);
            continue;
        }
        const Node* icon = node()->Find(SlotPath(level + 1) + "/icon");
        const Vec3 from = mgr ? mgr->PrefabSpacePosition(icon) : Vec3{};
        for (size_t i = 0; i < list.size(); ++i) tools.GetReward(from, list[i], static_cast<int>(i));
    }
    data.IsEnd = false;
    PlayerDataManager::Save();
}

// --- tutorial

void TreasurePanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!Record().IsGuide || !mgr || mgr->GuideData.List.size() <= static_cast<size_t>(kGuideFirst)) return;
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(kGuideFirst)];
    const Node* bottom = node()->Find("bg/bottom");
    row.FingerPosition = GetPosition(0) - Vec3{0, kBoardDrop, 0} + (bottom ? bottom->localPosition() : Vec3{});
    mgr->ShowGuidePanel(kGuideFirst, row);
}

// --- hammers from the pack

void TreasurePanel::TreasurePickAnimation(Vec3 from, int count) {
    TreasureEvent::RefreshCardCount();
    if (!HammerIcon) return CountTextInit();
    const CanvasMgr* mgr = canvasMgr();
    const EventIconFlight::Space space{Pool(), PrefabParent ? PrefabParent : node(),
                                       mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920}};
    const Vec3 a = node()->InverseTransformPoint(from);
    const Vec3 e = node()->InverseTransformPoint(HammerIcon->position());
    const float scale = HammerIcon->localScale().x;
    const engine::Handle<TreasurePanel> self = handle<TreasurePanel>();
    EventIconFlight::ItemAnimation(space, a, e, count, scale * 0.8f, scale, kHammerSprite, [self] {
        if (TreasurePanel* panel = self.get()) panel->IconAnimation();
    });
}

void TreasurePanel::IconAnimation() {
    CountTextInit();
    ScaleAnimation(HammerIcon, {1, 1, 1});
}

void TreasurePanel::ScaleAnimation(Node* target, Vec3 rest) {
    if (!target) return;
    const engine::NodeHandle held = target->handle();
    Tweens::Scale(target, rest * 1.1f, 0.15f).OnComplete([held, rest] {
        Node* t = held.get();
        if (!t) return;
        Tweens::Kill(t);
        Tweens::Scale(t, rest, 0.15f).OnComplete([held, rest] {
            if (Node* u = held.get()) {
                Tweens::Kill(u);
                u->SetLocalScale(rest);
            }
        });
    });
}

}  // namespace game
