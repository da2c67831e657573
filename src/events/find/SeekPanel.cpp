/*
 * Runs one visit to a hidden-object scene: it creates the scene, lays out a progress bar and a
 * strip of cards, points the camera and counts down to the event's end. Init works in a fixed
 * order, record first, then scene, then layout, because the layout reads Count and SeekItem. The
 * bar, the cards and the scene all draw on the list of found indices in Data(). The countdown and
 * a missing scene both close through OnClickedCloseBtn, which runs ClosePanel once per visit, and
 * visit_ lets a late camera callback notice that its visit is over.
 */
#include "events/find/SeekPanel.h"

#include <algorithm>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/Image.h"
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

namespace game {
namespace {

constexpr float kBarHeight = 34;
constexpr float kStripHeight = 168;
constexpr float kBottomUp = 160;
constexpr float kBottomDown = 200;
constexpr engine::Color kTextColour{143 / 255.0f, 86 / 255.0f, 72 / 255.0f, 1};
constexpr float kFoundAlpha = 0.5f;

engine::Color Alpha(engine::Color c, bool found) { return {c.r, c.g, c.b, found ? kFoundAlpha : 1.0f}; }

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// At least `count` children under `content`, copies of `item`; the rest hidden.
void Ensure(engine::Node* content, engine::Node* item, int count) {
    if (!content) return;
    // Without a template no copies are made and the content may stay short of count, which is why
    // the callers' loops also test childCount().
    while (item && content->childCount() < count) {
        engine::Node* copy = engine::Node::Instantiate(*item, content);
        copy->SetLocalScale({1, 1, 1});
    }
    // Callers pass Count - 1 for dividers, so the lower limit of 0 keeps a negative count from
    // becoming a child index.
    for (int k = std::max(0, count); k < content->childCount(); ++k) content->GetChild(k)->SetActive(false);
}

CameraMgr* Camera() { return CameraMgr::getInstance(); }

}  // namespace

// Shown at `at`, at its own size and upright.
void SeekPanel::Place(engine::Node* n, engine::Vec3 at) {
    n->SetActive(true);
    n->SetLocalPosition(at);
    n->SetLocalScale({1, 1, 1});
    n->SetLocalEulerAngles({0, 0, 0});
}

const PartTable<SeekPanel>& SeekPanel::Parts() {
    using P = SeekPanel;
    using engine::Text;
    // Built on the first call and shared by every instance. The help node is listed twice, once as
    // a node and once as a button, while img3 and img4 fill no member and are looked up by path in
    // TimeInit.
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
    // The fixed size stands in when there is no canvas manager, so the layout sums still have a
    // width and height to work with.
    return mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920};
}

bool SeekPanel::Tutorial() const { return RecordOf(Player().OperateData).firstSeekPanel; }

// Finds the record for ItemId, appending an empty one if there is none. The reference points into
// the player's vector, so it must not be kept across anything that adds an entry there; callers
// here ask again each time.
SeekItemData& SeekPanel::Data() {
    std::vector<SeekItemData>& all = Player().SeekItemData;
    for (SeekItemData& entry : all)
        if (entry.ItemId == ItemId) return entry;
    all.push_back(SeekItemData{ItemId, {}});
    return all.back();
}

void SeekPanel::Init(const std::any& data) {
    // Parts are bound on the first Init only; later visits with the same panel reuse them, so all
    // per-visit state has to be reset below.
    if (Bottom == nullptr) Parts().Bind(*this, *node());
    name_ = node()->name();
    ++visit_;
    closing_ = false;
    IsCloseTopMask = true;
    IsTouch = false;
    const GameMgr* director = GameMgr::getInstance();
    TargetTime = (director ? director->FindData->End : 0) - NetworkMgr::GetTime();
    // The pointer form of any_cast yields null instead of throwing when the data is not an int,
    // and the id then becomes 0.
    const int* asked = std::any_cast<int>(&data);
    ItemId = asked ? *asked : 0;
    IsGuideCheckorthOgraphic = false;
    IsUpdate = true;
    IsRequire = ItemId != SeekRules::kStoryScene;
    if (CameraMgr* camera = Camera()) camera->SetTarget(nullptr);
    // The slide-in ends after Init has returned, so the callback holds a handle and does nothing
    // if the panel is gone by then.
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    ShowAni([self] {
        if (SeekPanel* panel = self.get()) panel->GuideInit();
    });
    DataInit();
    SeekItemInit();
    // SeekItemInit leaves SeekItem empty on each of its failures, so this one test covers them
    // all. The layout below needs a scene and a Count above 0.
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
    // While the player's firstSeekPanel flag is set, the visit has neither a countdown nor a close
    // button.
    const bool timed = !Tutorial();
    TimeInit(timed);
    BtnInit(timed);
}

// Called for its side effect: it makes sure the record exists before the scene and the cards read
// it.
void SeekPanel::DataInit() { Data(); }

void SeekPanel::SeekItemInit() {
    // Cleared first so that any early return leaves no scene and a Count of 0 from an earlier
    // visit.
    SeekItem = {};
    Count = 0;
    // The scene loaded may have a lower id than the one asked for, but Data() still files the
    // finds under ItemId, not under the id found here.
    const std::optional<int> found =
        SeekRules::SceneId(ItemId, [](int id) { return engine::Resources::Exists("seek/" + std::to_string(id)); });
    if (!found) return;
    SceneMgr* scene = SceneMgr::getInstance();
    engine::Node* parent = scene ? scene->EffectParent.get() : nullptr;
    engine::Node* made = engine::Resources::Instantiate("seek/" + std::to_string(*found), parent);
    auto* mgr = made ? made->GetComponent<SeekItemMgr>() : nullptr;
    if (!mgr || mgr->Count() == 0) {
        engine::Log::Error("SeekPanel: seek/", *found, " has no objects to find");
        // A scene that cannot be played is removed at once, as nothing would hold a reference to
        // it for ClosePanel to destroy.
        if (made) engine::Node::DestroyImmediate(made);
        return;
    }
    Place(made, {0, 0, 0});
    SeekItem = mgr->handle<SeekItemMgr>();
    Count = mgr->Count();
    // Hides the objects already found on earlier visits, so a scene resumes where its record
    // stands.
    mgr->Init(Data());
}

void SeekPanel::ShowAni(std::function<void()> call) {
    if (!Bottom) {
        if (call) call();
        return;
    }
    const float h = Canvas().y;
    // A slide still running from an earlier show or hide would fight over the same position.
    engine::Tweens::Kill(Bottom);
    // Heights are measured from the canvas centre: at 1920 high, the bar starts at -1160, below
    // the lower edge at -960, and rises to -800.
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
    // The handle is emptied as it is taken, so a second stop finds nothing to stop. The countdown
    // must not tick while the panel slides out.
    if (SecondRoutine) StopRoutine(std::exchange(SecondRoutine, {}));
    CanvasMgr* mgr = canvasMgr();
    // The mask stays up for the length of the slide and is taken down in the completion step.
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
    // With no bar to slide, the completion step runs immediately, so the panel is still disabled
    // and the caller still called.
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
        // Segments are laid from the bar's left end, one width apart, with the bar's centre at 0.
        Place(segment, {-SeekRules::kBarWidth / 2 + static_cast<float>(k) * w, 0, 0});
        // Has to follow Place, which activates the node. The bar fills from the left by the number
        // of finds, whichever objects they were.
        segment->SetActive(k < found);
    }
    // Dividers stand only between segments, so there is one fewer than there are objects.
    Ensure(ProgressBoardContent, ProgressBoardItem, Count - 1);
    for (int k = 0; ProgressBoardContent && k < Count - 1 && k < ProgressBoardContent->childCount(); ++k)
        Place(ProgressBoardContent->GetChild(k), {-SeekRules::kBarWidth / 2 + static_cast<float>(k + 1) * w, 0, 0});
}

// The cards fill the view's width, which stops short of the magnifier and close buttons.
float SeekPanel::StripRoom() const {
    return View ? View->node()->size().x + SeekRules::kStripMargin : Canvas().x;
}

void SeekPanel::ContentInit() {
    const float canvas = StripRoom();
    const float c = SeekRules::CardWidth(canvas, Count);
    // The strip is centred on 0. With c 200 and Count 4, W is 800, the cards stand at -300, -100,
    // 100 and 300, and the dividers at -200, 0 and 200.
    const float W = c * static_cast<float>(Count);
    if (MoveContent) {
        engine::Tweens::Kill(MoveContent);
        MoveContent->SetSize({W, kStripHeight});
        MoveContent->SetLocalPosition({SeekRules::RestX(W, canvas), 0, 0});
    }
    // Dragging is switched per visit, as the same view serves scenes with few and with many
    // objects.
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

// Fills card i from the scene object with the same index. The object's name decides whether the
// card shows a line of text or an icon, and a found object is drawn at half opacity with its
// complete mark on.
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
        // A tween left on the node could overwrite the colour set just below; the icon branch does
        // the same.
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

// Gives the strip position that brings card i into view. It recomputes the width from the same
// StripRoom and CardWidth as ContentInit, so the two have to change together. An index without a
// card gives 0.
float SeekPanel::GetContentPositionX(int i) const {
    if (!Content || i < 0 || i >= Content->childCount()) return 0;
    const float canvas = StripRoom();
    const float W = SeekRules::CardWidth(canvas, Count) * static_cast<float>(Count);
    return SeekRules::ScrollTarget(Content->GetChild(i)->localPosition().x, W, canvas);
}

void SeekPanel::SetCameraRange(bool isMove) {
    CameraMgr* camera = Camera();
    SeekItemMgr* scene = SeekItem.get();
    if (!camera || !scene) return;
    const engine::Vec3 focus{scene->FocusPosition.x, scene->FocusPosition.y, CameraMgr::kCameraZ};
    const float size = camera->BackMainCameraOrthoSize();
    // Scenes other than the story scene are only centred on their focus point; no bounds are set,
    // and a call with isMove false does nothing.
    if (IsRequire) {
        if (isMove) camera->MainCameraMoveAnimation(focus, size, 0, nullptr, 0);
        return;
    }
    if (!IsUpdate) return;
    // The box starts at the focus point, so it contains that point wherever the objects stand.
    // Found objects count too, which keeps the range from shrinking as the player progresses. With
    // focus x 0, objects at -3 and 5 and a Shifting of 1, the range is -4 to 6.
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
    // The bounds are applied only once the camera has arrived. By then the panel may be closed or
    // opened again, so the callback checks the handle, the visit number and IsUpdate.
    camera->MainCameraMoveAnimation(focus, size, 0, [self, visit, bound] {
        SeekPanel* panel = self.get();
        if (panel && panel->visit_ == visit && panel->IsUpdate) bound();
    }, 0);
}

void SeekPanel::TimeInit(bool status) {
    // A countdown from an earlier visit is stopped first, or two routines would each take a second
    // off TargetTime.
    if (SecondRoutine) StopRoutine(std::exchange(SecondRoutine, {}));
    NodeLookup::Show(TimeText ? TimeText->node() : nullptr, status);
    NodeLookup::Show(node()->Find("bg/bottom/img3"), status);
    NodeLookup::Show(node()->Find("bg/bottom/img4"), status);
    if (!status) return;
    UpdateCall();
    // The call above may already have closed the panel when time has run out; a routine started
    // now would outlive that close.
    if (closing_) return;
    // The lambda captures nothing and takes the handle as a parameter, because a coroutine copies
    // its parameters into its own frame, whereas captures would die with the temporary lambda.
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
    // Takes the second off before writing: a TargetTime of 10 first shows 9, and the tenth call
    // reaches 0 and closes the panel.
    TargetTime -= 1;
    NodeLookup::Write(TimeText, UtilTools::TimeCountDown(TargetTime));
    if (TargetTime >= 1) return;
    if (SecondRoutine) StopRoutine(std::exchange(SecondRoutine, {}));
    OnClickedCloseBtn();
}

void SeekPanel::BtnInit(bool status) {
    NodeLookup::Show(node()->Find("bg/bottom/close"), status);
    // The help button moves right into the close button's place when that is hidden: on a canvas
    // 1080 wide, x is 304 with it and 454 without.
    if (SeekBtn) SeekBtn->SetLocalPosition({Canvas().x / 2 - (status ? 236.0f : 86.0f), -89, 0});
}

void SeekPanel::ClosePanel() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->RemoveBulletBox("FindPanel");
    // Also turns away a camera callback still waiting to set bounds, so it cannot undo the camera
    // reset below.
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
        // The children are copied to a list first, so that handing one to the pool cannot upset a
        // walk by child index.
        for (int k = 0; k < EffectParent->childCount(); ++k) effects.push_back(EffectParent->GetChild(k));
        PoolMgr* pool = effects.empty() ? nullptr : EventPool::Of(*node());
        for (engine::Node* effect : effects) {
            engine::Tweens::Kill(effect);
            if (pool) pool->PutPool(ConfigMgr::SeekTouchEffect, effect);
        }
    }
    // The scene hangs under the scene manager's parent, not under this panel, so hiding the panel
    // would leave it standing in the world.
    if (SeekItemMgr* scene = SeekItem.get()) engine::Node::DestroyImmediate(scene->node());
    SeekItem = {};
    ++visit_;
}

void SeekPanel::OnClickedCloseBtn() {
    // The last find, the countdown and the button may all ask; the scene closes once.
    if (closing_) return;
    // Set before any teardown so that a repeated request during the close returns early; Init
    // clears it for the next visit.
    closing_ = true;
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
