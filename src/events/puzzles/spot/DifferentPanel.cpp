#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/spot/SpotLifeBar.h"

#include <algorithm>

#include "core/AssetBundleMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/ConfigMgr.h"
#include "core/data/PlayerData.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/puzzles/spot/SpotBundle.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kBarLeft = -251;
constexpr float kBarHeight = 34;
constexpr float kResume = 0.5f;
constexpr float kSuccessDelay = 0.5f;
constexpr float kErrorScale = 0.5f;

void Play(const char* sound) {
    if (SoundManager* s = SoundManager::getInstance()) s->PlaySound(sound);
}

void Send(const std::string& code) {
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(code);
}

engine::Image* ImageOf(Node* n) { return n ? n->GetComponent<engine::Image>() : nullptr; }

}  // namespace

const PartTable<DifferentPanel>& DifferentPanel::Parts() {
    using P = DifferentPanel;
    using engine::Text;
    static const PartTable<P> table(
        "DifferentPanel",
        {ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/top/PointText", &P::PointText, PartKind::Text),
         ComponentPart<Text>("bg/top/DownTimeText", &P::DownTimeText, PartKind::Text),
         ComponentPart<Text>("bg/bottom/help/HelpText", &P::HelpText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeAdd", &P::LifeAdd),
         NodePart("bg/top/LifeBtn", &P::LifeBtn), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/bottom", &P::Bottom), NodePart("bg/bottom/help", &P::HelpBtn),
         NodePart("bg/bottom/help/HelpAdd", &P::HelpAdd), NodePart("bg/bottom/help/HelpIcon", &P::HelpIcon),
         NodePart("bg/bottom/progress/IconContent", &P::ProgressIconContent),
         NodePart("bg/bottom/progress/IconContent/Item", &P::ProgressIconItem),
         NodePart("bg/bottom/progress/BoardContent", &P::ProgressBoardContent),
         NodePart("bg/bottom/progress/BoardItem", &P::ProgressBoardItem), NodePart("Warn", &P::Warn),
         NodePart("bg/Frame", &P::Frame), NodePart("bg/Frame/Pic1/Icon1", &P::Icon1),
         NodePart("bg/Frame/Pic2/Icon2", &P::Icon2), NodePart("bg/Frame/Pic1/Icon1/Parent", &P::Icon1Parent),
         NodePart("bg/Frame/Pic2/Icon2/Parent", &P::Icon2Parent), NodePart("bg/OtherEffectParent", &P::OtherEffectParent),
         NodePart("bg/EffectParent", &P::EffectParent), NodePart("bg/RightItem", &P::RightItem),
         NodePart("bg/TextParent", &P::TextParent), PathPart<P>("bg/Frame/Pic1/Icon1/Tip"),
         PathPart<P>("bg/Frame/Pic2/Icon2/Tip"), ButtonPart("bg/top/QuitBtn", &P::OnClickedQuitBtn),
         ButtonPart("bg/top/LifeBtn", &P::OnClickedAddLiftBtn), ButtonPart("bg/bottom/help", &P::OnClickedHelpBtn)});
    return table;
}

const SpotTwin& DifferentPanel::twin() const { return twin_ ? *twin_ : SpotEvent::Different(); }

int DifferentPanel::Level() const { return SpotEvent::Record(twin()).Level; }

void DifferentPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    twin_ = SpotEvent::ByPanel(node()->name());
    pool_ = EventPool::Of(*node());
    NodeLookup::Show(RightItem, false);
    Node* pictures[] = {Icon1, Icon2};
    for (size_t i = 0; i < 2; ++i) {
        Node* picture = pictures[i];
        if (!picture) continue;
        DifferentEvent* handler = picture->GetComponent<DifferentEvent>();
        if (!handler) handler = picture->AddComponent<DifferentEvent>();
        handler->Script = this;
        handler->Rect = Frame;
        handler->Index = static_cast<int>(i);
        handler->Tip = picture->Find("Tip");
        handler->RightMarkParent = picture->Find("Right");
        handler->ErrorMarkParent = picture->Find("Error");
        if (twin().goods) {
            handler->shape = {357, {-27, 511}, {-579, -41}, true};
            handler->Most = 1;
            handler->IsUpdate = false;
        }
        EventScript[i] = handler;
    }
}

void DifferentPanel::Init(const std::any&) {
    NodeLookup::Show(Warn, false);
    IsFlicker = false;
    if (DownTimeText) {
        engine::Tweens::Kill(DownTimeText->node());
        DownTimeText->node()->SetLocalScale(Vec3::One());
    }
    Touch(!twin().goods);
    if (HelpIcon) {
        engine::Tweens::Kill(HelpIcon);
        HelpIcon->SetLocalScale({kHelpScale, kHelpScale, kHelpScale});
    }
    ticking_ = false;
    Countdown::StartOn(*this, [this] {
        UpdateCall();
        if (ticking_) UpdateDownTime();
        ticking_ = true;
    });
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    const bool goods = twin().goods;
    ShowAni([self, goods] {
        DifferentPanel* panel = self.get();
        if (!panel) return;
        if (goods) return panel->SetEventUpdate();
        if (CanvasMgr* mgr = panel->canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
    });
    if (!IconInit()) return GiveUpLevel();
    const int areas = static_cast<int>(Areas(false).size());
    IsUpdate = true;
    play.Start(areas);
    RefreshDownTime();
    HelpInit();
    PointTextInit();
    ProgressInit();
    StopWarnAnimation();
    if (LifeIcon) LifeIcon->SetLocalScale({kLifeScale, kLifeScale, kLifeScale});
    HideTrailingEffect();
    HideCirEffect();
    if (goods)
        if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
}

// A level whose pictures cannot show goes back to the map with its life.
void DifferentPanel::GiveUpLevel() {
    engine::Log::Warning(node()->name(), ": level ", Level(), " cannot be shown; back to the map");
    SpotEvent::Record(twin()).Life += 1;
    PlayerDataManager::Save();
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr) SpotEvent::ShowMap(*mgr, twin());
}

bool DifferentPanel::IconInit() {
    const int level = Level();
    const auto bundle = SpotBundle::Get(static_cast<int>(twin().goods ? AssetBundleType::Seek : AssetBundleType::Different));
    if (!bundle) return false;
    const std::string n = std::to_string(level + 1);
    const std::string names[] = {twin().goods ? n : "3_" + n + "_1", twin().goods ? n : "3_" + n + "_2"};
    Node* pictures[] = {Icon1, Icon2};
    for (size_t i = 0; i < 2; ++i) {
        engine::Image* image = ImageOf(pictures[i]);
        const auto sprite = SpotBundle::Sprite(*bundle, names[i]);
        if (!image || !sprite) return false;
        image->SetSprite(*sprite);
        image->SetNativeSize();
        pictures[i]->SetLocalPosition({});
        float scale = 1;
        if (twin().goods) {
            scale = DifferentRules::FitScale(pictures[i]->size());
            if (EventScript[i]) EventScript[i]->SetSizeAndScale(pictures[i]->size(), scale);
        }
        pictures[i]->SetLocalScale({scale, scale, scale});
    }
    if (twin().goods) PlaceGoods(*bundle, level);
    else if (level >= static_cast<int>(DifferentConfigs::Shipped().areas.List.size()))
        return false;
    return !Areas(false).empty();
}

void DifferentPanel::PlaceGoods(engine::AssetBundle& bundle, int level) {
    if (!Icon2Parent) return;
    const std::string n = std::to_string(level + 1);
    const auto layout = SpotBundle::Layout(bundle, n);
    const auto& items = RecordOf(Player().SeekGoodsData).Items;
    if (level < 0 || level >= static_cast<int>(items.size())) return;
    for (const int g : items[static_cast<size_t>(level)].Item) {
        const auto sprite = SpotBundle::Sprite(bundle, n + "_" + std::to_string(g + 1));
        if (g < 0 || g >= static_cast<int>(layout.size()) || !sprite) {
            engine::Log::Warning("SeekGoodsPanel: level ", level, " has no good ", g);
            continue;
        }
        Node* icon = engine::Resources::Instantiate("prefab/" + std::string(ConfigMgr::OrdinaryIcon), Icon2Parent);
        if (!icon) continue;
        icon->SetActive(true);
        icon->SetLocalPosition(layout[static_cast<size_t>(g)]);
        icon->SetLocalScale(Vec3::One());
        icon->SetLocalEulerAngles({});
        if (engine::Image* image = ImageOf(icon)) {
            image->SetSprite(*sprite);
            image->SetNativeSize();
        }
    }
}

std::vector<DifferentEventDataConfig> DifferentPanel::Areas(bool marks) const {
    if (!twin().goods) {
        const auto& list = DifferentConfigs::Shipped().areas.List;
        const int level = Level();
        if (level < 0 || level >= static_cast<int>(list.size())) return {};
        return list[static_cast<size_t>(level)].Items;
    }
    std::vector<DifferentEventDataConfig> areas;
    if (!Icon2Parent) return areas;
    for (int i = 0; i < Icon2Parent->childCount(); ++i) {
        const Node* good = Icon2Parent->GetChild(i);
        const Vec3 at = good->localPosition();
        areas.push_back(marks ? DifferentRules::GoodMarkArea(at.xy(), good->size())
                              : DifferentRules::GoodHitArea(at.xy(), good->size()));
    }
    return areas;
}

void DifferentPanel::PointTextInit() {
    const int level = Level();
    if (twin().goods)
        return NodeLookup::Write(PointText, ExtendTools::ReplaceAll(PanelParts::Text(canvasMgr(), kSeekLevelRow), "|A|",
                                                                    std::to_string(level + 1)));
    if (const auto place = DifferentRules::PlaceOf(DifferentConfigs::Shipped().chapters, level))
        NodeLookup::Write(PointText, std::to_string(place->chapter + 1) + "_" + std::to_string(place->level + 1));
}

void DifferentPanel::ProgressInit() {
    const int n = play.Areas;
    if (!ProgressIconContent || !ProgressIconItem || n < 1) return;
    const float w = DifferentRules::kBarWidth / static_cast<float>(n);
    while (ProgressIconContent->childCount() < n) Node::Instantiate(*ProgressIconItem, ProgressIconContent);
    for (int k = 0; k < ProgressIconContent->childCount(); ++k) {
        Node* segment = ProgressIconContent->GetChild(k);
        engine::Tweens::Kill(segment);
        if (k >= n) {
            segment->SetActive(false);
            continue;
        }
        const char* sprite = k == n - 1 ? "icon/progress_icon_3" : k == 0 ? "icon/progress_icon_1" : "icon/progress_icon_2";
        if (engine::Image* image = ImageOf(segment)) image->SetSprite(sprite);
        segment->SetSizeDelta({w, kBarHeight});
        segment->SetLocalPosition({kBarLeft + static_cast<float>(k) * w + w / 2, 0, 0});
        segment->SetLocalScale(Vec3::One());
        segment->SetLocalEulerAngles({});
        segment->SetActive(k < static_cast<int>(play.FindList.size()));
    }
    if (!ProgressBoardContent || !ProgressBoardItem) return;
    while (ProgressBoardContent->childCount() < n - 1) Node::Instantiate(*ProgressBoardItem, ProgressBoardContent);
    for (int k = 0; k < ProgressBoardContent->childCount(); ++k) {
        Node* divider = ProgressBoardContent->GetChild(k);
        divider->SetActive(k < n - 1);
        divider->SetLocalPosition({kBarLeft + static_cast<float>(k + 1) * w, 0, 0});
        divider->SetLocalScale(Vec3::One());
        divider->SetLocalEulerAngles({});
    }
    NodeLookup::Show(ProgressBoardItem, false);
}

void DifferentPanel::UpdateProgressIcon() {
    const int k = static_cast<int>(play.FindList.size()) - 1;
    if (!ProgressIconContent || k < 0 || k >= ProgressIconContent->childCount()) return;
    Node* segment = ProgressIconContent->GetChild(k);
    segment->SetActive(true);
    engine::Tweens::Kill(segment);
    const engine::Vec2 full = segment->size();
    segment->SetSizeDelta({0, full.y});
    engine::Tweens::SizeDelta(segment, full, 0.2f).SetEase(engine::Ease::Linear);
}

void DifferentPanel::CheckEventResult(int, Vec3 local, Vec3 screen) {
    // A complete level takes no more taps while it waits to be won.
    if (play.FindList.size() >= static_cast<size_t>(play.Areas)) return;
    const auto areas = Areas(false);
    const int i = DifferentRules::HitIndex(areas, local.xy());
    const DifferentPlay::Tap outcome = play.OnTap(i);
    if (outcome == DifferentPlay::Tap::Again) return;
    if (outcome == DifferentPlay::Tap::Miss) {
        Play("warning");
        for (DifferentEvent* h : EventScript)
            if (h) h->CreateErrorResult(local, {kErrorScale, kErrorScale, kErrorScale});
        RefreshDownTime();
        ReduceTimeAnimation();
        return WarnAnimation(false);
    }
    const auto marks = twin().goods ? Areas(true) : areas;
    const DifferentEventDataConfig& mark = marks[static_cast<size_t>(i)];
    for (DifferentEvent* h : EventScript)
        if (h) h->CreateRightResult(mark.Position, mark.Rect);
    UpdateProgressIcon();
    CreateTouchEffect(screen);
    if (outcome != DifferentPlay::Tap::Won) return;
    IsUpdate = false;
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    ExtendTools::SetTimeOut(this, [this] { Success(); }, kSuccessDelay);
}

void DifferentPanel::Success() {
    SpotRecord record = SpotEvent::Record(twin());
    Send(std::to_string(Id(twin().activity)) + "_" + std::to_string(record.Level));
    IsUpdate = false;
    record.Level += 1;
    record.Life += 1;
    PlayerDataManager::Save();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->HideTopMask();
    SpotEvent::ShowMap(*mgr, twin());
    OnClickedCloseBtn();
}

void DifferentPanel::UpdateDownTime() {
    if (!IsUpdate) return;
    play.Step();
    RefreshDownTime();
    if (play.Warning()) Pulse();
}

void DifferentPanel::Pulse() {
    Play("Countdown");
    if (!DownTimeText) return;
    Node* text = DownTimeText->node();
    engine::Tweens::Kill(text);
    const engine::NodeHandle held = text->handle();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(text, 1.3f, 0.2f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(text, 1.0f, 0.2f).SetEase(engine::Ease::InBack))
        .AppendCallback([held] {
            if (Node* t = held.get()) {
                engine::Tweens::Kill(t);
                t->SetLocalScale(Vec3::One());
            }
        })
        .SetTarget(text);
}

void DifferentPanel::RefreshDownTime() {
    NodeLookup::Write(DownTimeText, UtilTools::TimeCountDown(play.DownTime));
    if (play.Warning()) WarnAnimation(true);
    if (!play.TimedOut()) return;
    play.DownTime = 0;
    NodeLookup::Write(DownTimeText, "0s");
    Finish();
}

void DifferentPanel::Finish() {
    IsUpdate = false;
    Touch(false);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDifferentRevivePanel(twin().type);
}

void DifferentPanel::ReviveInit() {
    IsFlicker = false;
    play.Revive();
    StopWarnAnimation();
    UpdateDownTime();
    SetEventUpdate();
}

void DifferentPanel::SetEventUpdate() {
    ExtendTools::SetTimeOut(this, [this] {
        IsUpdate = true;
        Touch(true);
    }, kResume);
}

void DifferentPanel::Touch(bool on) {
    for (DifferentEvent* h : EventScript)
        if (h) h->SetIsUpdate(on);
}

void DifferentPanel::WarnAnimation(bool loop) {
    engine::Image* image = ImageOf(Warn);
    if (IsFlicker || !image) return;
    if (loop) IsFlicker = true;
    StopWarnAnimation();
    Warn->SetActive(true);
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    auto seq = engine::Tweens::Sequence()
                   .Append(engine::Tweens::ColorTo(image, engine::Color{1, 1, 1, 0.4f}, 0.5f).SetEase(engine::Ease::Linear))
                   .Append(engine::Tweens::ColorTo(image, engine::Color::White(), 0.5f).SetEase(engine::Ease::Linear));
    seq.SetId(twin().warnTag);
    if (loop) seq.SetLoops(-1);
    else
        seq.AppendCallback([self] {
            if (DifferentPanel* panel = self.get()) panel->StopWarnAnimation();
        });
}

void DifferentPanel::StopWarnAnimation() {
    engine::Tweens::Kill(twin().warnTag);
    if (!Warn) return;
    engine::Tweens::Kill(Warn);
    if (engine::Image* image = ImageOf(Warn)) {
        engine::Tweens::Kill(image);
        image->SetColor(engine::Color::White());
    }
    Warn->SetActive(false);
}

void DifferentPanel::ReduceTimeAnimation() {
    if (!DownTimeText || !TextParent) return;
    Node* copy = Node::Instantiate(*DownTimeText->node(), TextParent);
    copy->SetLocalScale(Vec3::One());
    copy->SetLocalEulerAngles({});
    copy->SetLocalPosition(TextParent->InverseTransformPoint(DownTimeText->node()->position()) + Vec3{0, 50, 0});
    auto* text = copy->GetComponent<engine::Text>();
    if (text) text->SetText("-10s");
    const engine::NodeHandle held = copy->handle();
    engine::Tweens::LocalMoveY(copy, copy->localPosition().y + 200, 1).SetDelay(0.5f).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (Node* n = held.get()) Node::Destroy(n);
    });
    if (text) engine::Tweens::ColorTo(text, engine::Color{1, 1, 1, 0}, 0.5f).SetDelay(1).SetEase(engine::Ease::Linear);
}

void DifferentPanel::CreateTouchEffect(Vec3 screen) {
    if (!pool_ || !EffectParent) return;
    Node* effect = pool_->GetPool(SpotEvent::kTouchEffect);
    if (!effect) return;
    const engine::Vec2 q = ExtendTools::GetPosOnUI(screen, EffectParent, nullptr);
    effect->SetParent(EffectParent, false);
    effect->SetLocalPosition({q.x, q.y, 0});
    effect->SetLocalScale(Vec3::One());
    effect->SetLocalEulerAngles({});
    effect->SetActive(true);
    PoolMgr* pool = pool_;
    const engine::NodeHandle held = effect->handle();
    engine::Tweens::Scale(effect, 1.0f, 1).OnComplete([pool, held] {
        if (Node* e = held.get()) pool->PutPool(SpotEvent::kTouchEffect, e);
    });
}

Node* DifferentPanel::Effect(Node*& slot, const char* prefab) {
    if (!slot && OtherEffectParent) slot = engine::Resources::Instantiate(prefab, OtherEffectParent);
    return slot;
}

void DifferentPanel::OnClickedHelpBtn() {
    IsUpdate = false;
    Touch(false);
    HideCirEffect();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    SpotRecord record = SpotEvent::Record(twin());
    if (record.PropCount < 1) {
        const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
        return mgr->ShowDifferentPackPanel(twin().type, [self] {
            if (DifferentPanel* panel = self.get()) panel->SetEventUpdate();
        });
    }
    mgr->ShowTopMask();
    record.PropCount -= 1;
    PlayerDataManager::Save();
    HelpInit();
    const auto areas = Areas(false);
    const int first = DifferentRules::FirstUnfound(static_cast<int>(areas.size()), play.FindList);
    const DifferentPoint target = first < 0 ? DifferentPoint{0, 0} : areas[static_cast<size_t>(first)].Position;
    if (EventScript[0]) EventScript[0]->GetTipPosition(target);
    else mgr->HideTopMask();
}

void DifferentPanel::EventMoveAnimation(Vec3 target) {
    for (DifferentEvent* h : EventScript)
        if (h) h->MoveAnimation(target);
}

void DifferentPanel::CreateTrailingEffect(Vec3 target) {
    Play("differentProp");
    Node* trail = Effect(TrailingEffect, "prefab/DifferentTrailingEffect");
    CanvasMgr* mgr = canvasMgr();
    if (!trail || !OtherEffectParent) {
        if (mgr) mgr->HideTopMask();
        return HideTrailingEffect();
    }
    const Vec3 to = OtherEffectParent->InverseTransformPoint(target);
    engine::Tweens::Kill(trail);
    trail->SetActive(true);
    trail->SetLocalScale(Vec3::One());
    trail->SetLocalEulerAngles({});
    trail->SetLocalPosition(HelpBtn ? OtherEffectParent->InverseTransformPoint(HelpBtn->position()) : Vec3{});
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    engine::Tweens::LocalMove(trail, to, kTrailSeconds).OnComplete([self, to] {
        DifferentPanel* panel = self.get();
        if (!panel) return;
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
        panel->CreateCirEffect(to);
        if (panel->twin().goods) panel->Touch(true);
        if (!panel->TrailingEffect) return;
        engine::Tweens::LocalMove(panel->TrailingEffect, to, kTrailSeconds).OnComplete([self] {
            if (DifferentPanel* p = self.get()) p->HideTrailingEffect();
        });
    });
}

void DifferentPanel::CreateCirEffect(Vec3 at) {
    Play("SeekProp");
    Node* circle = Effect(CirEffect, "prefab/DifferentCirEffect");
    if (!circle) return;
    engine::Tweens::Kill(circle);
    circle->SetActive(true);
    circle->SetLocalScale(Vec3::One());
    circle->SetLocalEulerAngles({});
    circle->SetLocalPosition(at);
}

void DifferentPanel::HideTrailingEffect() {
    IsUpdate = true;
    if (!twin().goods) Touch(true);
    if (!TrailingEffect) return;
    engine::Tweens::Kill(TrailingEffect);
    TrailingEffect->SetActive(false);
}

void DifferentPanel::HideCirEffect() { NodeLookup::Show(CirEffect, false); }

void DifferentPanel::UpdateIconPosition(Vec3 position) {
    for (DifferentEvent* h : EventScript)
        if (h) h->UpdateMove(position, false);
}

void DifferentPanel::UpdateIconScale(Vec3 scale) {
    for (DifferentEvent* h : EventScript)
        if (h) h->UpdateScale(scale);
}

void DifferentPanel::HelpInit() {
    const int count = SpotEvent::Record(twin()).PropCount;
    NodeLookup::Write(HelpText, "x" + std::to_string(count));
    NodeLookup::Show(HelpText ? HelpText->node() : nullptr, count > 0);
    NodeLookup::Show(HelpAdd, count < 1);
}

PuzzleLifeBar DifferentPanel::LifeBar() const { return SpotLifeBar(*this); }

void DifferentPanel::UpdateCall() { LifeBar().UpdateCall(); }

void DifferentPanel::LifeAnimation(Vec3 from, int count) {
    if (CanvasMgr* mgr = canvasMgr()) LifeBar().LifeAnimation(*mgr, pool_, from, count);
    else SpotEvent::Record(twin()).Life += count;
    PlayerDataManager::Save();
}

void DifferentPanel::FuncAnimation(Vec3 from, int count) {
    SpotEvent::Record(twin()).PropCount += count;
    PlayerDataManager::Save();
    HelpInit();
    IsUpdate = true;
    const engine::Image* image = ImageOf(HelpIcon);
    if (CanvasMgr* mgr = canvasMgr())
        PuzzleLifeBar::FlyIcons(*mgr, pool_, from, HelpIcon, image ? image->sprite() : std::string(), kHelpScale, count,
                                HelpIcon, kHelpScale);
}

void DifferentPanel::OnClickedQuitBtn() {
    IsUpdate = false;
    Touch(false);
    HideCirEffect();
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    if (CanvasMgr* mgr = canvasMgr())
        SpotEvent::ShowLife(*mgr, twin(), true, [self] {
            if (DifferentPanel* panel = self.get()) panel->SetEventUpdate();
        });
}

void DifferentPanel::OnClickedAddLiftBtn() {
    IsUpdate = false;
    Touch(false);
    HideCirEffect();
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    if (CanvasMgr* mgr = canvasMgr())
        SpotEvent::ShowLife(*mgr, twin(), false, [self] {
            if (DifferentPanel* panel = self.get()) panel->SetEventUpdate();
        });
}

void DifferentPanel::Quit() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr) SpotEvent::ShowMap(*mgr, twin());
}

void DifferentPanel::OnClickedCloseBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    HideCirEffect();
    for (Node* layer : {Icon1Parent, Icon2Parent})
        if (layer)
            while (layer->childCount() > 0) Node::DestroyImmediate(layer->GetChild(0));
    for (DifferentEvent* h : EventScript)
        if (h) h->Clear();
    if (EffectParent && pool_)
        while (EffectParent->childCount() > 0) {
            Node* e = EffectParent->GetChild(0);
            engine::Tweens::Kill(e);
            pool_->PutPool(SpotEvent::kTouchEffect, e);
        }
    if (TextParent)
        while (TextParent->childCount() > 0) {
            Node* t = TextParent->GetChild(0);
            engine::Tweens::Kill(t);
            Node::DestroyImmediate(t);
        }
    StopWarnAnimation();
    Countdown::StopOn(*this);
    IsUpdate = false;
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
