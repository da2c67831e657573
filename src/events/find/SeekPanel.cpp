#include "events/find/SeekPanel.h"

#include <algorithm>
#include <utility>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/find/SeekItemMgr.h"
#include "events/find/SeekRules.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/MagnifierType.h"

namespace game {
namespace {

constexpr float kBarHeight = 34;
constexpr float kStripHeight = 168;
constexpr float kBottomUp = 160;
constexpr float kBottomDown = 200;
constexpr engine::Color kTextColour{143 / 255.0f, 86 / 255.0f, 72 / 255.0f, 1};
constexpr float kFoundAlpha = 0.5f;
constexpr float kCameraFlight = 0.2f;

engine::Color Alpha(engine::Color c, bool found) { return {c.r, c.g, c.b, found ? kFoundAlpha : 1.0f}; }

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// At least `count` children under `content`, copies of `item`; the rest hidden.
void Ensure(engine::Node* content, engine::Node* item, int count) {
    if (!content) return;
    while (item && content->childCount() < count) {
        engine::Node* copy = engine::Node::Instantiate(*item, content);
        copy->SetLocalScale({1, 1, 1});
    }
    for (int k = std::max(0, count); k < content->childCount(); ++k) content->GetChild(k)->SetActive(false);
}

void Place(engine::Node* n, engine::Vec3 at) {
    n->SetActive(true);
    n->SetLocalPosition(at);
    n->SetLocalScale({1, 1, 1});
    n->SetLocalEulerAngles({0, 0, 0});
}

CameraMgr* Camera() { return CameraMgr::getInstance(); }

}  // namespace

const PartTable<SeekPanel>& SeekPanel::Parts() {
    using P = SeekPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/bottom/TimeText", &P::TimeText, PartKind::Text),
         NodePart("bg/bottom", &P::Bottom),
         NodePart("bg/bottom/progress/ProgressIconContent", &P::ProgressIconContent),
         NodePart("bg/bottom/templates/ProgressIconItem", &P::ProgressIconItem),
         NodePart("bg/bottom/progress/ProgressBoardContent", &P::ProgressBoardContent),
         NodePart("bg/bottom/templates/ProgressBoardItem", &P::ProgressBoardItem),
         NodePart("bg/bottom/View/MoveContent/Content", &P::Content),
         NodePart("bg/bottom/templates/Item", &P::Item),
         NodePart("bg/bottom/View/MoveContent/LineContent", &P::LineContent),
         NodePart("bg/bottom/templates/LineItem", &P::LineItem),
         NodePart("bg/HandGraphic", &P::HandGraphic),
         NodePart("bg/EffectParent", &P::EffectParent),
         NodePart("bg/OtherEffectParent", &P::OtherEffectParent),
         NodePart("bg/PrefabParent", &P::PrefabParent),
         NodePart("bg/bottom/help", &P::SeekBtn),
         NodePart("bg/bottom/help/FreeTip", &P::FreeTip),
         ComponentPart<Text>("bg/bottom/help/SeekBtnText", &P::SeekBtnText, PartKind::Text),
         NodePart("bg/bottom/help/HelpAddTip", &P::HelpAddTip),
         NodePart("bg/bottom/View/MoveContent", &P::MoveContent),
         ComponentPart<engine::ScrollRect>("bg/bottom/View", &P::View, PartKind::Node),
         ButtonPart("bg/bottom/help", &P::OnClickedSeenBtn),
         ButtonPart<P>("bg/bottom/close", &P::OnClickedCloseBtn),
         PathPart<P>("bg/bottom/img3"), PathPart<P>("bg/bottom/img4")});
    return table;
}

void SeekPanel::AwakeInit() {}

engine::Vec2 SeekPanel::Canvas() const {
    CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920};
}

bool SeekPanel::Tutorial() const { return RecordOf(Player().OperateData).firstSeekPanel; }

SeekItemData& SeekPanel::Data() {
    std::vector<SeekItemData>& all = Player().SeekItemData;
    for (SeekItemData& entry : all)
        if (entry.ItemId == ItemId) return entry;
    all.push_back(SeekItemData{ItemId, {}});
    return all.back();
}

void SeekPanel::Init(const std::any& data) {
    if (Bottom == nullptr) Parts().Bind(*this, *node());
    name_ = node()->name();
    ++visit_;
    closing_ = false;
    IsCloseTopMask = true;
    IsTouch = false;
    const GameMgr* director = GameMgr::getInstance();
    TargetTime = (director ? director->FindData->End : 0) - NetworkMgr::GetTime();
    const int* asked = std::any_cast<int>(&data);
    ItemId = asked ? *asked : 0;
    IsGuideCheckorthOgraphic = false;
    IsUpdate = true;
    IsRequire = ItemId != SeekRules::kStoryScene;
    if (CameraMgr* camera = Camera()) camera->SetTarget(nullptr);
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    ShowAni([self] {
        if (SeekPanel* panel = self.get()) panel->GuideInit();
    });
    DataInit();
    SeekItemInit();
    if (!SeekItem) {
        engine::Log::Warning("SeekPanel: no scene at or below ", ItemId, " in its thousand; the panel closes");
        return OnClickedCloseBtn();
    }
    HideHand();
    HideEffect(TrailingEffect);
    HideEffect(CirEffect);
    SeekBtnInit();
    ProgressInit();
    ContentInit();
    SetCameraRange(true);
    const bool timed = !Tutorial();
    TimeInit(timed);
    BtnInit(timed);
}

void SeekPanel::DataInit() { Data(); }

void SeekPanel::SeekItemInit() {
    SeekItem = {};
    Count = 0;
    const std::optional<int> found =
        SeekRules::SceneId(ItemId, [](int id) { return engine::Resources::Exists("seek/" + std::to_string(id)); });
    if (!found) return;
    SceneMgr* scene = SceneMgr::getInstance();
    engine::Node* parent = scene ? scene->EffectParent.get() : nullptr;
    engine::Node* made = engine::Resources::Instantiate("seek/" + std::to_string(*found), parent);
    auto* mgr = made ? made->GetComponent<SeekItemMgr>() : nullptr;
    if (!mgr || mgr->Count() == 0) {
        engine::Log::Error("SeekPanel: seek/", *found, " has no objects to find");
        if (made) engine::Node::DestroyImmediate(made);
        return;
    }
    Place(made, {0, 0, 0});
    SeekItem = mgr->handle<SeekItemMgr>();
    Count = mgr->Count();
    mgr->Init(Data());
}

void SeekPanel::ShowAni(std::function<void()> call) {
    if (!Bottom) {
        if (call) call();
        return;
    }
    const float h = Canvas().y;
    engine::Tweens::Kill(Bottom);
    Bottom->SetLocalPosition({0, -h / 2 - kBottomDown, 0});
    const engine::NodeHandle held = Bottom->handle();
    engine::Tweens::LocalMoveY(Bottom, -h / 2 + kBottomUp, 0.3f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([held, h, call = std::move(call)] {
            if (engine::Node* b = held.get()) b->SetLocalPosition({0, -h / 2 + kBottomUp, 0});
            if (call) call();
        });
}

void SeekPanel::HideAni(std::function<void()> call) {
    if (SecondRoutine) StopRoutine(std::exchange(SecondRoutine, {}));
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    auto done = [self = handle<SeekPanel>(), call = std::move(call)] {
        SeekPanel* panel = self.get();
        if (!panel) return;
        if (CanvasMgr* m = panel->canvasMgr()) {
            m->HideTopMask();
            m->DisablePanelInit(panel->name_);
        }
        if (call) call();
    };
    if (!Bottom) return done();
    engine::Tweens::Kill(Bottom);
    engine::Tweens::LocalMoveY(Bottom, -Canvas().y / 2 - kBottomDown, 0.2f).SetEase(engine::Ease::Linear).OnComplete(done);
}

void SeekPanel::ProgressInit() {
    const float w = SeekRules::SegmentWidth(Count);
    const int found = static_cast<int>(Data().List.size());
    Ensure(ProgressIconContent, ProgressIconItem, Count);
    for (int k = 0; ProgressIconContent && k < Count && k < ProgressIconContent->childCount(); ++k) {
        engine::Node* segment = ProgressIconContent->GetChild(k);
        engine::Tweens::Kill(segment);
        if (auto* image = segment->GetComponent<engine::Image>()) image->SetSprite(SeekRules::SegmentSprite(k, Count));
        segment->SetSize({w, kBarHeight});
        Place(segment, {-SeekRules::kBarWidth / 2 + static_cast<float>(k) * w, 0, 0});
        segment->SetActive(k < found);
    }
    Ensure(ProgressBoardContent, ProgressBoardItem, Count - 1);
    for (int k = 0; ProgressBoardContent && k < Count - 1 && k < ProgressBoardContent->childCount(); ++k)
        Place(ProgressBoardContent->GetChild(k), {-SeekRules::kBarWidth / 2 + static_cast<float>(k + 1) * w, 0, 0});
}

void SeekPanel::ContentInit() {
    const float canvas = Canvas().x;
    const float c = SeekRules::CardWidth(canvas, Count);
    const float W = c * static_cast<float>(Count);
    if (MoveContent) {
        engine::Tweens::Kill(MoveContent);
        MoveContent->SetSize({W, kStripHeight});
        MoveContent->SetLocalPosition({SeekRules::RestX(W, canvas), 0, 0});
    }
    if (View) View->SetHorizontal(SeekRules::Scrolls(W, canvas));
    for (engine::Node* n : {Content, LineContent}) {
        if (!n) continue;
        n->SetSize({W, kStripHeight});
        n->SetLocalPosition({0, 0, 0});
    }
    Ensure(LineContent, LineItem, Count - 1);
    for (int k = 0; LineContent && k < Count - 1 && k < LineContent->childCount(); ++k)
        Place(LineContent->GetChild(k), {-W / 2 + static_cast<float>(k + 1) * c, 0, 0});
    Ensure(Content, Item, Count);
    for (int i = 0; Content && i < Count && i < Content->childCount(); ++i) {
        engine::Node* card = Content->GetChild(i);
        card->SetActive(true);
        card->SetLocalPosition({-W / 2 + c / 2 + static_cast<float>(i) * c, -1, 0});
        ItemInit(*card, i, c);
    }
}

void SeekPanel::ItemInit(engine::Node& card, int i, float width) {
    SeekItemMgr* scene = SeekItem.get();
    engine::Node* item = scene ? scene->Item(i) : nullptr;
    const bool found = Holds(Data().List, i);
    const SeekRules::CardName name = SeekRules::ReadName(item ? item->name() : std::string());
    engine::Node* text = card.Find("text");
    engine::Node* icon = card.Find("icon");
    NodeLookup::Show(text, name.isText);
    NodeLookup::Show(icon, !name.isText);
    if (name.isText && text) {
        engine::Tweens::Kill(text);
        if (auto* t = text->GetComponent<engine::Text>()) {
            t->SetColor(Alpha(kTextColour, found));
            CanvasMgr* mgr = canvasMgr();
            t->SetText(mgr ? mgr->LanguageText(name.row) : std::string());
        }
    } else if (icon) {
        engine::Tweens::Kill(icon);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->SetColor(Alpha(engine::Color::White(), found));
            image->SetSprite(scene->GetSprite(i));
            image->SetNativeSize();
            UtilTools::SetAdaptIconSize(image, {120, 100});
        }
    }
    NodeLookup::Show(card.Find("complete"), found);
    if (text) text->SetSize({width, 110});
}

float SeekPanel::GetContentPositionX(int i) const {
    if (!Content || i < 0 || i >= Content->childCount()) return 0;
    const float canvas = Canvas().x;
    const float W = SeekRules::CardWidth(canvas, Count) * static_cast<float>(Count);
    return SeekRules::ScrollTarget(Content->GetChild(i)->localPosition().x, W, canvas);
}

void SeekPanel::SetCameraRange(bool isMove) {
    CameraMgr* camera = Camera();
    SeekItemMgr* scene = SeekItem.get();
    if (!camera || !scene) return;
    const engine::Vec3 focus{scene->FocusPosition.x, scene->FocusPosition.y, CameraMgr::kCameraZ};
    const float size = camera->BackMainCameraOrthoSize();
    if (IsRequire) {
        if (isMove) camera->MainCameraMoveAnimation(focus, size, 0, nullptr, 0);
        return;
    }
    if (!IsUpdate) return;
    float top = focus.y, bottom = focus.y, right = focus.x, left = focus.x;
    for (int i = 0; i < scene->Count(); ++i) {
        const engine::Node* item = scene->Item(i);
        if (!item) continue;
        const engine::Vec3 p = item->localPosition();
        top = std::max(top, p.y), bottom = std::min(bottom, p.y);
        right = std::max(right, p.x), left = std::min(left, p.x);
    }
    const float m = scene->Shifting;
    auto bound = [top, bottom, right, left, m] {
        if (CameraMgr* c = Camera()) c->OutsideSetCamera(top + m, bottom - m, right + m, left - m);
    };
    if (!isMove) return bound();
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    const int visit = visit_;
    camera->MainCameraMoveAnimation(focus, size, 0, [self, visit, bound] {
        SeekPanel* panel = self.get();
        if (panel && panel->visit_ == visit && panel->IsUpdate) bound();
    }, 0);
}

void SeekPanel::TimeInit(bool status) {
    if (SecondRoutine) StopRoutine(std::exchange(SecondRoutine, {}));
    NodeLookup::Show(TimeText ? TimeText->node() : nullptr, status);
    NodeLookup::Show(node()->Find("bg/bottom/img3"), status);
    NodeLookup::Show(node()->Find("bg/bottom/img4"), status);
    if (!status) return;
    UpdateCall();
    if (closing_) return;
    SecondRoutine = StartRoutine([](engine::Handle<SeekPanel> me) -> engine::Routine {
        while (true) {
            co_await engine::Seconds{1};
            SeekPanel* panel = me.get();
            if (!panel) co_return;
            panel->UpdateCall();
        }
    }(handle<SeekPanel>()));
}

void SeekPanel::UpdateCall() {
    TargetTime -= 1;
    NodeLookup::Write(TimeText, UtilTools::TimeCountDown(TargetTime));
    if (TargetTime >= 1) return;
    if (SecondRoutine) StopRoutine(std::exchange(SecondRoutine, {}));
    OnClickedCloseBtn();
}

void SeekPanel::BtnInit(bool status) {
    NodeLookup::Show(node()->Find("bg/bottom/close"), status);
    if (SeekBtn) SeekBtn->SetLocalPosition({Canvas().x / 2 - (status ? 236.0f : 86.0f), -89, 0});
}

void SeekPanel::Update() {
    if (engine::Input::touchCount() > 1) {
        IsTouch = false;
        return;
    }
    const bool touch = engine::Input::touchCount() == 1;
    const engine::Vec2 pointer = touch ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
    const engine::Vec3 at{pointer.x, pointer.y, 0};
    if (engine::Input::GetMouseButtonDown(0) || (touch && engine::Input::GetTouch(0).phase == engine::Input::TouchPhase::Began)) {
        HideEffect(CirEffect);
        IsTouch = true;
        StartInputPosition = at;
    }
    const bool released =
        engine::Input::GetMouseButtonUp(0) || (touch && engine::Input::GetTouch(0).phase == engine::Input::TouchPhase::Ended);
    if (released && IsCloseTopMask && IsTouch && SeekItem &&
        engine::Vec3::Distance(at, StartInputPosition) <= SeekRules::kTapSlack) {
        IsTouch = false;
        if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
        EventFinish(at);
        CreateTouchEffect(at);
    }
    if (IsGuideCheckorthOgraphic && Camera() && Camera()->BackMainCameraOrthoSize() - GuideOrthographic >= 5) {
        IsGuideCheckorthOgraphic = false;
        GuideSixInit();
    }
}

engine::Vec3 SeekPanel::CanvasPointOf(engine::Node& world) const {
    CameraMgr* camera = Camera();
    if (!camera || !camera->MainCamera) return {};
    const engine::Vec3 screen = camera->MainCamera->WorldToScreenPoint(world.position());
    return SeekRules::CanvasPoint(screen, Canvas(), static_cast<float>(engine::Camera::screenWidth()),
                                  static_cast<float>(engine::Camera::screenHeight()));
}

engine::Vec3 SeekPanel::PanelPointOf(const engine::Node& ui) const { return node()->InverseTransformPoint(ui.position()); }

void SeekPanel::EventFinish(engine::Vec3 screen) {
    CameraMgr* camera = Camera();
    SeekItemMgr* scene = SeekItem.get();
    if (!camera || !camera->MainCamera || !scene) return;
    const engine::Vec3 world = camera->MainCamera->ScreenToWorldPoint({screen.x, screen.y, -CameraMgr::kCameraZ});
    const int i = scene->HitAt({world.x, world.y});
    if (i < 0) return;
    engine::Node* item = scene->Item(i);
    camera->SetTarget(nullptr);
    item->SetActive(false);
    // Recorded at the hit, so a countdown that closes the scene mid-flight keeps the find.
    if (!Holds(Data().List, i)) Data().List.push_back(i);
    const engine::Vec3 p1 = CanvasPointOf(*item);
    if (i == 0) GuideThreeInit();
    if (i == 1) GuideFourInit();
    if (i == 2) GuideFiveInit();
    const float x = GetContentPositionX(i);
    engine::Vec3 p2{};
    if (Content && i < Content->childCount() && MoveContent)
        p2 = PanelPointOf(*Content->GetChild(i)) + engine::Vec3{x - MoveContent->localPosition().x, 0, 0};
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    const int visit = visit_;
    SeekItemAnimation(i, p1, p2, [self, visit, i] {
        SeekPanel* panel = self.get();
        if (panel && panel->visit_ == visit && panel->SeekItem) panel->SeekSuccess(i);
    });
    if (MoveContent) {
        engine::Tweens::Kill(MoveContent);
        engine::Tweens::LocalMoveX(MoveContent, x, 0.4f).SetEase(engine::Ease::OutBack);
    }
}

void SeekPanel::SeekItemAnimation(int i, engine::Vec3 p1, engine::Vec3 p2, std::function<void()> call) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    IsCloseTopMask = false;
    PoolMgr* pool = EventPool::Of(*node());
    engine::Node* icon = pool ? pool->GetPool(ConfigMgr::OrdinaryIcon) : nullptr;
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    auto finish = [self, held = icon ? icon->handle() : engine::NodeHandle(), call = std::move(call)] {
        if (call) call();
        SeekPanel* panel = self.get();
        if (!panel) return;
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
        panel->IsCloseTopMask = true;
        engine::Node* n = held.get();
        if (!n) return;
        engine::Tweens::Kill(n);
        if (PoolMgr* p = EventPool::Of(*panel->node())) p->PutPool(ConfigMgr::OrdinaryIcon, n);
    };
    if (!icon) {
        engine::Log::Warning("SeekPanel: no pooled icon to fly; the find lands at once");
        return finish();
    }
    icon->SetParent(PrefabParent ? PrefabParent : node());
    engine::Tweens::Kill(icon);
    Place(icon, p1);
    if (auto* image = icon->GetComponent<engine::Image>()) {
        if (SeekItemMgr* scene = SeekItem.get()) image->SetSprite(scene->GetSprite(i));
        image->SetNativeSize();
    }
    const engine::Vec3 q = p1 + engine::Vec3{0, 1.5f, 0};
    const engine::Vec3 control = Bezier::CalcControlPos(q, p2, p1.x > p2.x ? 101.0f : -101.0f, 2);
    std::vector<engine::Vec3> path = Bezier::GetBeizerPointList(12, q, control, p2);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(icon, 1.2f, 0.3f))
        .Join(engine::Tweens::LocalMove(icon, q, 0.3f))
        .AppendInterval(0.3f)
        .Append(engine::Tweens::LocalPath(icon, std::move(path), 0.5f).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(icon, 0.5f, 0.5f))
        .AppendCallback(finish)
        .SetTarget(icon);
}

void SeekPanel::SeekSuccess(int i) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("SeekItem");
    SeekItemMgr* scene = SeekItem.get();
    int n = 0;
    for (int k = 0; k < scene->Count(); ++k)
        if (engine::Node* item = scene->Item(k); !item || !item->activeSelf()) ++n;
    if (ProgressIconContent && n >= 1 && n - 1 < ProgressIconContent->childCount()) {
        engine::Node* segment = ProgressIconContent->GetChild(n - 1);
        segment->SetActive(true);
        engine::Tweens::Kill(segment);
        segment->SetSize({0, kBarHeight});
        engine::Tweens::Size(segment, {SeekRules::SegmentWidth(Count), kBarHeight}, 0.3f);
    }
    if (Content && i < Content->childCount()) {
        engine::Node* card = Content->GetChild(i);
        engine::Node* icon = card->Find("icon");
        if (icon && icon->activeSelf()) {
            if (auto* image = icon->GetComponent<engine::Image>()) image->SetColor(Alpha(engine::Color::White(), true));
        } else if (engine::Node* text = card->Find("text")) {
            if (auto* t = text->GetComponent<engine::Text>()) t->SetColor(Alpha(kTextColour, true));
        }
        NodeLookup::Show(card->Find("complete"), true);
    }
    if (n >= scene->Count()) OnClickedCloseBtn();
}

void SeekPanel::CreateTouchEffect(engine::Vec3 screen) {
    PoolMgr* pool = EventPool::Of(*node());
    engine::Node* effect = pool ? pool->GetPool(ConfigMgr::SeekTouchEffect) : nullptr;
    if (!effect) return;
    effect->SetParent(EffectParent ? EffectParent : node());
    const engine::Vec3 at = SeekRules::CanvasPoint(screen, Canvas(), static_cast<float>(engine::Camera::screenWidth()),
                                                   static_cast<float>(engine::Camera::screenHeight()));
    engine::Tweens::Kill(effect);
    Place(effect, at);
    const engine::NodeHandle held = effect->handle();
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    engine::Tweens::Sequence()
        .AppendInterval(1)
        .AppendCallback([self, held] {
            SeekPanel* panel = self.get();
            engine::Node* n = held.get();
            if (!panel || !n || n->parent() != panel->EffectParent) return;
            if (PoolMgr* p = EventPool::Of(*panel->node())) p->PutPool(ConfigMgr::SeekTouchEffect, n);
        })
        .SetTarget(effect);
}

void SeekPanel::SeekBtnInit() {
    const int count = Player().AutoSeekCount;
    NodeLookup::Show(FreeTip, count < 0);
    NodeLookup::Write(SeekBtnText, "x" + std::to_string(count));
    NodeLookup::Show(SeekBtnText ? SeekBtnText->node() : nullptr, count > 0);
    NodeLookup::Show(HelpAddTip, count == 0);
}

void SeekPanel::OnClickedSeenBtn() {
    SeekItemMgr* scene = SeekItem.get();
    if (!scene) return;
    if (Tutorial()) {
        engine::Node* first = scene->Item(0);
        if (first && first->activeSelf()) return;
    }
    PlayerData& player = Player();
    CanvasMgr* mgr = canvasMgr();
    if (player.AutoSeekCount == 0) {
        if (mgr)
            mgr->ShowBuyMagnifierPanel(MagnifierType::SeekPanel, [self = handle<SeekPanel>()] {
                if (SeekPanel* panel = self.get()) panel->SeekBtnInit();
            });
        return;
    }
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    player.AutoSeekCount = SeekRules::AfterUse(player.AutoSeekCount);
    SeekBtnInit();
    FlyToTarget(kCameraFlight);
}

void SeekPanel::FlyToTarget(float seconds) {
    SeekItemMgr* scene = SeekItem.get();
    CameraMgr* camera = Camera();
    const int target = scene ? scene->FirstShown() : -1;
    if (target < 0 || !camera) return;
    engine::Node* item = scene->Item(target);
    const engine::Vec3 world = item->position();
    const engine::Vec3 goal = camera->GetAdaptPosition(world.x, world.y);
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        mgr->ShowTopMask();
        mgr->CloseGuidePanel();
    }
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    const int visit = visit_;
    camera->MainCameraMoveAnimation(goal, camera->BackMainCameraOrthoSize(), 0,
                                    [self, visit, held = item->handle()] {
                                        SeekPanel* panel = self.get();
                                        if (!panel) return;
                                        if (panel->IsCloseTopMask)
                                            if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
                                        engine::Node* target = held.get();
                                        if (panel->visit_ != visit || !panel->SeekItem || !target) return;
                                        if (CameraMgr* c = Camera()) c->SetTarget(target);
                                        panel->CreateTrailingEffect(panel->CanvasPointOf(*target));
                                        panel->Outline(target);
                                    },
                                    seconds);
}

void SeekPanel::Outline(engine::Node* item) const {
    if (ItemId != SeekRules::kStoryScene || !item) return;
    NodeLookup::Show(item->Find("outline"), true);
}

void SeekPanel::CreateTrailingEffect(engine::Vec3 p) {
    if (!TrailingEffect) {
        engine::Node* made = engine::Resources::Instantiate("prefab/SeekTrailingEffect", OtherEffectParent);
        if (!made) return CreateCirEffect(p);
        TrailingEffect = made->handle();
    }
    engine::Node* trail = TrailingEffect.get();
    engine::Tweens::Kill(trail);
    engine::Node* help = node()->Find("bg/bottom/help");
    Place(trail, help ? help->localPosition() : engine::Vec3{});
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    engine::Tweens::LocalMove(trail, p, 0.5f).OnComplete([self, p] {
        SeekPanel* panel = self.get();
        engine::Node* t = panel ? panel->TrailingEffect.get() : nullptr;
        if (!t) return;
        panel->CreateCirEffect(p);
        engine::Tweens::LocalMove(t, p, 0.5f).OnComplete([self] {
            if (SeekPanel* me = self.get()) me->HideEffect(me->TrailingEffect);
        });
    });
}

void SeekPanel::CreateCirEffect(engine::Vec3 p) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("SeekProp");
    if (!CirEffect) {
        engine::Node* made = engine::Resources::Instantiate("prefab/SeekCirEffect", OtherEffectParent);
        if (!made) return;
        CirEffect = made->handle();
    }
    engine::Node* circle = CirEffect.get();
    engine::Tweens::Kill(circle);
    Place(circle, p);
}

void SeekPanel::HideEffect(engine::NodeHandle& effect) {
    if (engine::Node* n = effect.get()) {
        engine::Tweens::Kill(n);
        n->SetActive(false);
    }
}

void SeekPanel::ClosePanel() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->RemoveBulletBox("FindPanel");
    IsUpdate = false;
    IsGuideCheckorthOgraphic = false;
    if (Interface* hud = Interface::getInstance()) hud->ArrowStatus(false);
    if (CameraMgr* camera = Camera()) {
        camera->SetTarget(nullptr);
        camera->SetIsUpdateCameraSize(true);
        camera->AdaptCameraRange();
    }
    if (mgr) mgr->CloseGuidePanel();
    HideEffect(CirEffect);
    if (EffectParent) {
        std::vector<engine::Node*> effects;
        for (int k = 0; k < EffectParent->childCount(); ++k) effects.push_back(EffectParent->GetChild(k));
        PoolMgr* pool = effects.empty() ? nullptr : EventPool::Of(*node());
        for (engine::Node* effect : effects) {
            engine::Tweens::Kill(effect);
            if (pool) pool->PutPool(ConfigMgr::SeekTouchEffect, effect);
        }
    }
    if (SeekItemMgr* scene = SeekItem.get()) engine::Node::DestroyImmediate(scene->node());
    SeekItem = {};
    ++visit_;
}

void SeekPanel::OnClickedCloseBtn() {
    // The last find, the countdown and the button may all ask; the scene closes once.
    if (closing_) return;
    closing_ = true;
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
