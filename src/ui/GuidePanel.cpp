/*
 * Shows one tutorial step at a time over the panels: dimming with a hole, a talk bubble, a finger,
 * an arrow and a lifted control. Init stores the step and, at once or after its Interval, NodeInit
 * lays out each part from the row. While the overlay is active, LateUpdate follows the owner
 * panel: the step hides when another panel covers it, replays when uncovered and closes when its
 * owner goes away. A tap on the overlay's button is resolved through GuideClickTable. A step that
 * ends must give back the control it lifted, which CompleteGuide does.
 */
#include "ui/GuidePanel.h"

#include <algorithm>
#include <memory>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "engine/AnimationClip.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ClipPlayer.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

// At this speed the 0.5 s talk clip lasts about 0.38 s on screen.
constexpr float kTalkSpeed = 1.3f;
constexpr float kTalkClipSeconds = 0.5f;
constexpr float kFingerClipSeconds = 1.0f;
constexpr float kFingerToStart = 0.5f;
constexpr float kFingerHold = 0.3f;
constexpr float kFingerFade = 0.3f;
constexpr float kArrowLeg = 0.5f;
// Each slide starts this far from its start point, so the finger is seen moving in before it
// drags.
constexpr engine::Vec3 kFingerSlideEntry{32, -64, 0};
constexpr int kFirstMergeCell = 22;
// Half of the slide below, which centres the hole midway between the finger's start and finish.
constexpr engine::Vec3 kFirstMergeHole{0, -50, 0};
constexpr engine::Vec3 kFirstMergeSlide{0, -100, 0};

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Reuses the node's player and a clip already registered under that name; seconds and loop matter
// only when the clip has to be created. A null node gives null, so callers must check the result.
engine::ClipPlayer* ClipsWith(engine::Node* node, const char* clip, float seconds, bool loop) {
    if (!node) return nullptr;
    auto* player = node->GetComponent<engine::ClipPlayer>();
    if (!player) player = node->AddComponent<engine::ClipPlayer>();
    if (!player->GetClip(clip)) {
        using Wrap = engine::AnimationClip::WrapMode;
        player->AddClip(std::make_shared<engine::AnimationClip>(clip, seconds, 60.0f, loop ? Wrap::Loop : Wrap::Once),
                        clip);
    }
    return player;
}

void Stop(engine::ClipPlayer* clips) {
    if (clips) clips->Stop();
}

engine::Vec3 ToVec3(engine::Vec2 v) { return {v.x, v.y, 0}; }

// One handle shared by all of the overlay's code: Acting sets it for a scope and OwnerOf reads it.
// Being a handle, it reads as null once the panel is destroyed.
engine::Handle<BasePanel>& ActingPanel() {
    static engine::Handle<BasePanel> acting;
    return acting;
}

void Place(engine::Node* node, engine::Vec2 size, engine::Vec2 position) {
    if (!node) return;
    node->SetActive(true);
    node->SetSize(size);
    node->SetLocalPosition(ToVec3(position));
}

}  // namespace

const PartTable<GuidePanel>& GuidePanel::Parts() {
    static const PartTable<GuidePanel> table("GuidePanel", {
        NodePart("Top", &GuidePanel::Top),
        NodePart("Left", &GuidePanel::Left),
        NodePart("Right", &GuidePanel::Right),
        NodePart("Bottom", &GuidePanel::Bottom),
        NodePart("Talk", &GuidePanel::Talk),
        ComponentPart<engine::Image>("Talk/Role", &GuidePanel::Role, PartKind::Image),
        ComponentPart<engine::Image>("Talk/TalkBg", &GuidePanel::TalkBg, PartKind::Image),
        ComponentPart<engine::Text>("Talk/TalkBg/TalkText", &GuidePanel::TalkText, PartKind::Text),
        ComponentPart<engine::Button>("Button", &GuidePanel::Button, PartKind::Button),
        NodePart("Finger", &GuidePanel::Finger),
        ComponentPart<engine::Image>("Finger/FingerIcon", &GuidePanel::FingerIcon, PartKind::Image),
        NodePart("Finger/FingerCir", &GuidePanel::FingerCir),
        NodePart("Arrow", &GuidePanel::Arrow),
        NodePart("Mask", &GuidePanel::Mask),
    });
    return table;
}

void GuidePanel::Awake() {
    // Binding comes first because everything below uses the bound parts, and a part may still be
    // null afterwards.
    Parts().Bind(*this, *node());
    if (Button) Button->onClick().Add([this] { OnClickedBtn(); });
    for (engine::Node* pointer : {Finger, Arrow}) {
        // A pointer that already has a Canvas keeps that canvas's own sorting.
        if (!pointer || pointer->GetComponent<engine::Canvas>()) continue;
        auto* above = pointer->AddComponent<engine::Canvas>();
        above->SetOverrideSorting(true);
        above->SetSortingOrder(kPointerSortingOrder);
    }
    talkClips_ = ClipsWith(Talk, "GuideTalk", kTalkClipSeconds, false);
    fingerClips_ = ClipsWith(Finger, "FingerClick", kFingerClipSeconds, true);
    if (talkClips_) {
        // The clip may have been on the node already with events of its own, so they are cleared
        // to leave a single finish event at the clip's end.
        talkClips_->GetClip("GuideTalk")->ClearEvents();
        talkClips_->GetClip("GuideTalk")->AddEvent({kTalkClipSeconds, "TalkAnimationFinish", {}});
        talkClips_->OnEvent("TalkAnimationFinish", [this](const auto&) { TalkAnimationFinish(); }, this);
    }
}

void GuidePanel::SetCanvasMgr(CanvasMgr* mgr) { canvasMgr_ = mgr ? mgr->handle<CanvasMgr>() : engine::Handle<CanvasMgr>(); }

engine::Vec2 GuidePanel::CanvasSize() const {
    const CanvasMgr* mgr = canvasMgr_.get();
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{};
    // Before the manager has measured its canvas, the overlay covers the same screen.
    return size.x > 0 && size.y > 0 ? size : node()->size();
}

// --- showing a step

void GuidePanel::Init(int index, GuideItemConfigs& data) {
    // A step shown over another puts the other's control back first: left lifted, it would be
    // drawn and pressed over every dialog from then on.
    if (engine::Canvas* added = GuideCanvas.get(); added && !(data.IsUp && added->node() == data.UpTransfrom.get())) CompleteGuide();
    Index = index;
    // The row is kept by pointer, not copied, so it must outlive the step. Values written to it
    // during the Interval wait are still picked up by NodeInit.
    Data = &data;
    if (!LeadsSomewhere(data)) {
        // Left up, it would hold the board's moves (and, lifting nothing, every touch) with
        // nothing on screen to end it.
        engine::Log::Error("GuidePanel: step ", index, " has nothing to show or press; the overlay closes");
        CompleteGuide();
        ClosePanel();
        return;
    }
    // Drops the wait of an earlier step; its callback would otherwise run NodeInit on the new row
    // before that row's own Interval is over.
    engine::Tweens::Kill(node());
    NodeLookup::Show(Mask, true);
    if (data.Interval > 0) {
        for (engine::Node* n : {Top, Left, Right, Bottom, Talk, Finger, Arrow}) NodeLookup::Show(n, false);
        if (Button) NodeLookup::Show(Button->node(), false);
        const engine::Handle<GuidePanel> self = handle<GuidePanel>();
        // The tween to scale 1 serves as a timer for the Interval. Its callback goes through a
        // handle because the panel may be destroyed before the time is up.
        engine::Tweens::Scale(node(), 1.0f, data.Interval).OnComplete([self] {
            if (GuidePanel* panel = self.get()) panel->NodeInit();
        });
    } else {
        NodeInit();
    }
    SetHintsStatus(false);
}

void GuidePanel::Init(int index, GuideItemConfigs& data, BasePanel* owner) {
    // Ownership is set before the step starts, because Init may close the overlay at once and
    // ClosePanel must then be the last to clear it. The two-argument Init leaves the owner alone,
    // so steps chained by the button stay with the same panel.
    Owner = owner ? owner->handle<BasePanel>() : engine::Handle<BasePanel>();
    // Kept apart from the handle, which reads as null both for a step without an owner and for one
    // whose owner was destroyed. Only the second must close the overlay.
    owned_ = owner != nullptr;
    standingAside_ = false;
    Init(index, data);
}

// Names the acting panel for the lifetime of this object and remembers the previous one, so scopes
// can nest. Passing null clears the name, and OwnerOf then falls back to the topmost panel.
GuidePanel::Acting::Acting(BasePanel* panel) : outer_(ActingPanel()) {
    ActingPanel() = panel ? panel->handle<BasePanel>() : engine::Handle<BasePanel>();
}

GuidePanel::Acting::~Acting() { ActingPanel() = outer_; }

// Finds the panel a step belongs to. A live lifted control decides alone: the search climbs its
// parents to a panel the manager knows by that node's name, and gives null if there is none.
// Otherwise the acting panel wins, then the topmost active one.
BasePanel* GuidePanel::OwnerOf(const CanvasMgr& mgr, const GuideItemConfigs& data) {
    if (const engine::Node* lifted = data.IsUp ? data.UpTransfrom.get() : nullptr) {
        for (const engine::Node* at = lifted; at; at = at->parent())
            if (auto* panel = at->GetComponent<BasePanel>(); panel && mgr.GetPanel(at->name()) == panel) return panel;
        return nullptr;
    }
    if (BasePanel* acting = ActingPanel().get()) return acting;
    const auto& shown = mgr.GetShowPanelList();
    // The show list runs from bottom to top, so it is read backwards. Names without a panel and
    // inactive panels are passed over.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (BasePanel* panel = mgr.GetPanel(*it); panel && panel->node()->activeInHierarchy()) return panel;
    return nullptr;
}

// Tells whether the topmost active panel is someone other than the owner. With A and B shown and A
// the owner, the result is true while B is active and false once B is hidden. With a null owner,
// any active panel in the list counts as being over the step.
bool GuidePanel::PanelOver(const CanvasMgr& mgr, const BasePanel* owner) {
    const auto& shown = mgr.GetShowPanelList();
    // An owner not yet in the show order is opening: it goes on top.
    if (owner && std::find(shown.begin(), shown.end(), owner->node()->name()) == shown.end()) return false;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (const BasePanel* panel = mgr.GetPanel(*it); panel && panel->node()->activeInHierarchy()) return panel != owner;
    return false;
}

// A new step may start only when no step is showing, no transition is running and nothing covers
// its owner.
bool GuidePanel::MayStart(const CanvasMgr& mgr, const BasePanel* owner) {
    const GuidePanel* guide = mgr.GetGuidePanel();
    if (guide && guide->node()->activeInHierarchy()) return false;
    return !WipeRunning(mgr) && !PanelOver(mgr, owner);
}

bool GuidePanel::WipeRunning(const CanvasMgr& mgr) {
    const engine::Node* wipe = mgr.node()->Find("Transition");
    return wipe && wipe->activeInHierarchy();
}

void GuidePanel::LateUpdate() {
    if (const CanvasMgr* mgr = canvasMgr_.get()) FollowOwner(PanelOver(*mgr, Owner.get()));
}

// Runs on each LateUpdate, so standingAside_ is what makes hiding and replaying happen once per
// change rather than every frame. The owner check comes first: a step whose owner is gone closes
// even if it is also covered.
void GuidePanel::FollowOwner(bool covered) {
    if (!Data) return;
    const BasePanel* owner = Owner.get();
    if (owned_ && (!owner || !owner->node()->activeInHierarchy())) {
        CompleteGuide();
        ClosePanel();
        return;
    }
    if (covered && !standingAside_) StandAside();
    else if (!covered && standingAside_) {
        // Cleared before Init, which replays the step from its beginning, Interval included, and
        // lifts the control again.
        standingAside_ = false;
        Init(Index, *Data);
    }
}

// Hidden, its control dropped back and its animations stopped: the panel on top takes the
// presses. The overlay stays active, so it sees its owner come back.
void GuidePanel::StandAside() {
    standingAside_ = true;
    // Ends a pending Interval too, or NodeInit would bring the step up while another panel covers
    // it.
    engine::Tweens::Kill(node());
    // The finger and arrow sequences carry these ids, so killing the tweens of this node does not
    // reach them.
    for (const int id : {ConfigMgr::GuideTalkAnimationId, ConfigMgr::GuideFingerAnimationId, ConfigMgr::GuideArrowAnimationId})
        engine::Tweens::Kill(id);
    Stop(talkClips_);
    Stop(fingerClips_);
    for (const auto& child : node()->children()) child->SetActive(false);
    CompleteGuide();
}

// A lifting step dims the whole screen, so it needs its button or a live control to press;
// any other step needs something on screen, its button too: a button alone is an invisible
// sheet that takes the next tap meant for the panel under it.
bool GuidePanel::LeadsSomewhere(const GuideItemConfigs& data) {
    if (data.IsUp && !data.IsButton) {
        const engine::Node* lifted = data.UpTransfrom.get();
        return lifted && lifted->activeInHierarchy();
    }
    // IsUp here implies IsButton, since the other case returned above. A default row, or one with
    // nothing but IsButton, gives false.
    return data.IsUp || data.IsBlack || data.IsTalk || data.IsFinger || data.IsArrow;
}

// Order matters: BlackInit sets or hides all four dimming sides, and UpInit then overrides them
// for a lifting step. Run the other way round, BlackInit would undo the full-screen dimming.
void GuidePanel::NodeInit() {
    if (!Data) return;
    NodeLookup::Show(Mask, false);
    BlackInit();
    if (Button) NodeLookup::Show(Button->node(), Data->IsButton);
    TalkInit();
    FingerInit();
    ArrowInit();
    UpInit();
}

void GuidePanel::BlackInit() {
    if (!Data->IsBlack) {
        for (engine::Node* n : {Top, Left, Right, Bottom}) NodeLookup::Show(n, false);
        return;
    }
    const engine::Vec2 canvas = CanvasSize();
    const float W = canvas.x, H = canvas.y;
    const float x = Data->Position.x, y = Data->Position.y;
    const float w = Data->Size.x, h = Data->Size.y;
    // Each position is the middle of the edge that faces the hole, and the size reaches from there
    // to the canvas border. On a 1000 by 2000 canvas with a 200 by 100 hole at (100, 300), Top is
    // 650 high from y 350, Left 500 wide up to x 0, Right 300 wide from x 200, and Bottom 1250
    // high down from y 250.
    Place(Top, {W, H / 2 - y - h / 2}, {0, y + h / 2});
    Place(Left, {W / 2 + x - w / 2, h}, {x - w / 2, y});
    Place(Right, {W / 2 - x - w / 2, h}, {x + w / 2, y});
    Place(Bottom, {W, H / 2 + y - h / 2}, {0, y - h / 2});
}

void GuidePanel::TalkInit() {
    // Ends the previous step's talk animation first, even when this step has no talk.
    engine::Tweens::Kill(ConfigMgr::GuideTalkAnimationId);
    Stop(talkClips_);
    if (!Data->IsTalk) {
        NodeLookup::Show(Talk, false);
        return;
    }
    NodeLookup::Show(Talk, true);
    if (Talk) Talk->SetLocalPosition(Data->TalkPosition);
    const int role = static_cast<int>(Data->RoleType);
    if (TalkText) {
        const CanvasMgr* mgr = canvasMgr_.get();
        TalkText->SetText(mgr ? mgr->LanguageText(Data->LanguageId) : std::string());
        TalkText->SetColor(TalkColor(role));
    }
    if (Role) {
        Role->SetSprite(RoleIcon(Index, role));
        // Has to follow SetSprite, since the native size is that of the current sprite.
        Role->SetNativeSize();
    }
    if (TalkBg) {
        TalkBg->SetSprite(TalkBgSprite(role));
        TalkBg->SetNativeSize();
    }
    if (talkClips_) {
        talkClips_->Play("GuideTalk");
        talkClips_->SetSpeed("GuideTalk", kTalkSpeed);
    }
}

// Called by the event at the end of the GuideTalk clip.
void GuidePanel::TalkAnimationFinish() {
    engine::Tweens::Kill(ConfigMgr::GuideTalkAnimationId);
    Stop(talkClips_);
}

// Three step ranges have a fixed portrait whatever the role: step 185 gives guide_role_0_1 even
// for Anna. Outside them the role's number picks the icon, and None counts as 0. Steps 191 to 201
// lie between two ranges and go by role.
std::string GuidePanel::RoleIcon(int step, int roleType) {
    if (step >= 178 && step <= 190) return "icon/guide_role_0_1";
    if (step >= 202 && step <= 211) return "icon/guide_role_0_2";
    if (step >= 212 && step <= 224) return "icon/guide_role_200";
    const bool none = roleType == static_cast<int>(CharacterType::None);
    return "icon/guide_role_" + std::to_string(none ? 0 : roleType);
}

std::string GuidePanel::TalkBgSprite(int roleType) {
    switch (static_cast<CharacterType>(roleType)) {
        case CharacterType::Queen:
        case CharacterType::Paul:
        case CharacterType::None: return "icon/guide_talk_1";
        case CharacterType::Anna: return "icon/guide_talk_3";
        default: return "icon/guide_talk_2";
    }
}

engine::Color GuidePanel::TalkColor(int roleType) {
    // The colour is derived from the background, so a role moved to another bubble in TalkBgSprite
    // gets the matching text colour with it.
    return TalkBgSprite(roleType) == "icon/guide_talk_1" ? Rgb(163, 71, 26) : Rgb(87, 89, 127);
}

// --- finger and arrow

float GuidePanel::SlideSeconds(engine::Vec3 from, engine::Vec3 to) {
    // Time grows with distance, so long and short slides move at one pace. The minimum takes over
    // for very short slides, including one whose two ends coincide.
    return std::max(engine::Vec3::Distance(from, to) / kFingerSpeed, kFingerMinSeconds);
}

void GuidePanel::FingerInit() {
    engine::Tweens::Kill(ConfigMgr::GuideFingerAnimationId);
    if (!Finger) return;
    engine::Tweens::Kill(Finger);
    Stop(fingerClips_);
    // This is the resting place for the tapping finger; a sliding one gets its positions from
    // FingerSlide instead.
    Finger->SetLocalPosition(Data->FingerPosition + kFingerOffset);
    if (FingerIcon) {
        engine::Tweens::Kill(FingerIcon);
        // A slide stopped during its fade leaves the icon partly or wholly transparent, so colour,
        // scale and position are reset before the finger is used again.
        FingerIcon->SetColor(engine::Color::White());
        FingerIcon->node()->SetLocalScale({1, 1, 1});
        FingerIcon->node()->SetLocalPosition({});
    }
    if (!Data->IsFinger) {
        Finger->SetActive(false);
        return;
    }
    Finger->SetActive(true);
    if (Data->IsFingerAnimation) {
        NodeLookup::Show(FingerCir, true);
        if (fingerClips_) fingerClips_->Play("FingerClick");
        return;
    }
    NodeLookup::Show(FingerCir, false);
    FingerSlide();
}

// Loops one drag: jump to the entry point, 0.5 s to the start, the slide itself, a 0.3 s hold and,
// if there is an icon, a 0.3 s fade. With an icon, a round lasts 1.1 s plus the slide.
void GuidePanel::FingerSlide() {
    const engine::Vec3 p = Data->StartFingerPosition + kFingerOffset;
    const engine::Vec3 q = Data->FinishFingerPosition + kFingerOffset;
    engine::Node* finger = Finger;
    engine::Image* icon = FingerIcon;
    const engine::NodeHandle fingerHandle = finger->handle();
    auto sequence = engine::Tweens::Sequence()
                        .AppendCallback([fingerHandle, icon, p] {
                            engine::Node* f = fingerHandle.get();
                            if (!f) return;
                            f->SetLocalPosition(p + kFingerSlideEntry);
                            // The previous round ended with the icon faded out, so each round has
                            // to make it visible again.
                            if (icon) icon->SetColor(engine::Color::White());
                        })
                        .Append(engine::Tweens::LocalMove(finger, p, kFingerToStart))
                        .Append(engine::Tweens::LocalMove(finger, q, SlideSeconds(p, q)).SetEase(engine::Ease::Linear))
                        .AppendInterval(kFingerHold);
    if (icon) sequence.Append(engine::Tweens::Fade(icon, 0.0f, kFingerFade));
    // It repeats without end; FingerInit and StandAside stop it through this id.
    sequence.SetLoops(-1).SetId(ConfigMgr::GuideFingerAnimationId);
}

void GuidePanel::ArrowInit() {
    engine::Tweens::Kill(ConfigMgr::GuideArrowAnimationId);
    if (!Arrow) return;
    engine::Tweens::Kill(Arrow);
    if (!Data->IsArrow) {
        Arrow->SetActive(false);
        return;
    }
    Arrow->SetActive(true);
    Arrow->SetLocalEulerAngles(Data->ArrowAngle);
    Arrow->SetLocalPosition(Data->StartArrowPosition);
    // Moves the arrow there and back in 0.5 s each way, so a round takes one second and ends where
    // the next begins.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(Arrow, Data->FinishArrowPosition, kArrowLeg).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::LocalMove(Arrow, Data->StartArrowPosition, kArrowLeg).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetId(ConfigMgr::GuideArrowAnimationId);
}

// --- lifting a control

void GuidePanel::UpInit() {
    if (!Data->IsUp) return;
    const engine::Vec2 canvas = CanvasSize();
    // As in BlackInit, the position is Top's lower edge. At minus half the canvas height and with
    // the full canvas size, it covers the whole screen.
    Place(Top, canvas, {0, -canvas.y / 2});
    // Top alone dims the whole screen; a hole's other sides left up would dim their part twice
    // and draw a seam across the panel under the lifted control.
    for (engine::Node* n : {Left, Right, Bottom}) NodeLookup::Show(n, false);
    engine::Node* lifted = Data->UpTransfrom.get();
    // Reached when the step also has its button, which LeadsSomewhere accepts without a control,
    // or when the control was destroyed during the Interval wait.
    if (!lifted) {
        engine::Log::Warning("GuidePanel: step ", Index, " lifts a control but none is set; the screen is only dimmed");
        return;
    }
    // Covers a control still lifted by the previous step as well as one with a Canvas of its own.
    // GuideCanvas is left as it is, so CompleteGuide removes only a canvas that was added here.
    if (lifted->GetComponent<engine::Canvas>()) return;
    auto* canvasOfItsOwn = lifted->AddComponent<engine::Canvas>();
    canvasOfItsOwn->SetOverrideSorting(true);
    canvasOfItsOwn->SetSortingOrder(kLiftedSortingOrder);
    GuideCanvas = canvasOfItsOwn->handle<engine::Canvas>();
}

// --- ending a step

void GuidePanel::CompleteGuide() {
    // Can be called at any time and repeatedly: with nothing lifted, or the control already
    // destroyed, the handle is null and nothing happens. It does not hide the overlay; ClosePanel
    // does that.
    if (engine::Canvas* added = GuideCanvas.get()) added->node()->RemoveComponent(added);
    GuideCanvas = {};
}

// However the overlay goes away, nothing stays lifted above the panels.
void GuidePanel::OnDisable() { CompleteGuide(); }

// The overlay goes first: the board's finger does not start while a step shows.
void GuidePanel::ClosePanel() {
    // Ownership ends with the showing, so a later step is not closed on account of the panel that
    // owned this one.
    standingAside_ = false;
    owned_ = false;
    Owner = {};
    node()->SetActive(false);
    SetHintsStatus(true);
}

void GuidePanel::SetHintsStatus(bool status) const {
    CanvasMgr* mgr = canvasMgr_.get();
    if (!mgr) return;
    const GuideHooks& hooks = mgr->guideHooks();
    // Calling an empty std::function throws, so each hook is tested first. The board's finger is
    // touched only while the board is showing.
    if (hooks.arrowStatus) hooks.arrowStatus(status);
    if (hooks.boardFingerStatus && mgr->IsCheckerboardPanelStatus()) hooks.boardFingerStatus(status);
}

// --- the overlay's own button

void GuidePanel::OnClickedBtn() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    CanvasMgr* mgr = canvasMgr_.get();
    // Looked up before anything changes Index, since Init moves it to the next step. In the
    // switch, a break leads to the closing lines at the end, while a return leaves the overlay to
    // whatever the case has done.
    const GuideClick click = GuideClickTable::For(Index);
    using Kind = GuideClick::Kind;
    switch (click.kind) {
        case Kind::Nothing: return;
        case Kind::Close: break;
        case Kind::Next:
            // Uses the Init without an owner, so the next step stays with the current one's panel.
            if (mgr) Init(click.next, mgr->GuideData.List[click.next]);
            return;
        case Kind::ShowStep:
            if (mgr) mgr->ShowGuidePanel(click.next);
            return;
        // elseNothing is turned round here, because the parameter asks whether to close when the
        // panel is missing.
        case Kind::Panel: RunPanelOperations(click, !click.elseNothing); return;
        case Kind::Board:
            if (mgr && mgr->IsCheckerboardPanelStatus()) RunPanelOperations(click, true);
            else break;
            return;
        case Kind::CloseRemove:
            if (mgr) mgr->CloseGuidePanel();
            if (mgr) mgr->RemoveBulletBox(click.name);
            return;
        case Kind::ClosePanel:
            if (mgr) mgr->CloseGuidePanel();
            // The overlay is already closed, so a missing panel needs no second close.
            RunPanelOperations(click, false);
            return;
        case Kind::FirstBoardMerge: FirstBoardMerge(); return;
        case Kind::CopyTalk:
            if (!mgr || !Data) return;
            // The position is written into the shared table, so step 55 keeps it until the next
            // write.
            mgr->GuideData.List[click.next].TalkPosition = Data->TalkPosition;
            Init(click.next, mgr->GuideData.List[click.next]);
            return;
    }
    CompleteGuide();
    ClosePanel();
}

void GuidePanel::RunPanelOperations(const GuideClick& click, bool closeWhenMissing) {
    CanvasMgr* mgr = canvasMgr_.get();
    BasePanel* panel = mgr ? mgr->GetPanel(click.name) : nullptr;
    // A panel kept in the cache but closed is as good as missing: its next step would point
    // into a screen the player has left, under whatever opened since.
    if (!panel || !panel->node()->activeInHierarchy()) {
        if (closeWhenMissing) {
            CompleteGuide();
            ClosePanel();
        }
        return;
    }
    // Operations run in the listed order. One that is not wired closes the overlay and skips the
    // rest, but those before it have already taken effect.
    for (const std::string& operation : click.operations) {
        const auto* call = mgr->guideHooks().FindPanelOperation(click.name, operation);
        if (!call) {
            // A step the player could never leave is worse than one cut short.
            engine::Log::Error("GuidePanel: step ", Index, " needs ", click.name, ".", operation,
                               ", which is not wired; the overlay closes");
            mgr->CloseGuidePanel();
            return;
        }
        (*call)(*panel);
    }
}

void GuidePanel::FirstBoardMerge() {
    CanvasMgr* mgr = canvasMgr_.get();
    if (!mgr) return;
    // Cleared before the piece is looked up, so it takes effect even when the cell is empty.
    RecordOf(Player().OperateData).firstCheckerboard = false;
    GuideItemConfigs& next = mgr->GuideData.List[2];
    engine::Node* piece = mgr->guideHooks().boardPiece ? mgr->guideHooks().boardPiece(kFirstMergeCell) : nullptr;
    if (piece) {
        // The hole and the finger use the overlay's local space, so the piece's position is
        // converted first.
        const engine::Vec3 p = node()->InverseTransformPoint(piece->position());
        // For a piece at (40, 120) the hole is centred at (40, 70), and the finger slides from
        // (40, 120) to (40, 20).
        const engine::Vec3 hole = p + kFirstMergeHole;
        next.Position = {hole.x, hole.y};
        next.StartFingerPosition = p;
        next.FinishFingerPosition = p + kFirstMergeSlide;
    } else {
        engine::Log::Warning("GuidePanel: no piece in cell ", kFirstMergeCell, " to aim step 2 at; its row stands");
    }
    Init(2, next);
}

}  // namespace game
