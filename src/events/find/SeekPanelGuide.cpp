// The hidden-object scene's tutorial, steps 32 to 37, run by the play panel while the one-time
// flag is set.
#include <utility>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Tweens.h"
#include "events/find/SeekItemMgr.h"
#include "events/find/SeekPanel.h"
#include "town/CameraMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

// The steps are indexes into GuideData.List, as Row uses them, so they must keep to the order of
// that list.
constexpr int kProgressStep = 32;
constexpr int kObjectStep = 33;
constexpr int kMagnifierStep = 34;
constexpr int kZoomInStep = 35;
constexpr int kZoomOutStep = 36;
constexpr int kZoomedOutStep = 37;
// The zoom steps' texts where a mouse drives the pointer: its wheel zooms, two fingers cannot.
constexpr int kWheelZoomInText = 9345;
constexpr int kWheelZoomOutText = 9346;
constexpr float kGuideFlight = 0.4f;
constexpr float kObjectFlight = 0.2f;
constexpr const char* kHandData = "skeleton/SeekHand.json";

// Gives null without a manager or when the list is too short for the step; the two helpers below
// then show nothing.
GuideItemConfigs* Row(CanvasMgr* mgr, int step) {
    if (!mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return nullptr;
    return &mgr->GuideData.List[static_cast<size_t>(step)];
}

void ShowStep(CanvasMgr* mgr, int step, engine::Vec3 from, engine::Vec3 to) {
    GuideItemConfigs* row = Row(mgr, step);
    if (!row) return;
    // This is the manager's own row, not a copy, so the arrow ends stay in it after the call.
    row->StartArrowPosition = from;
    row->FinishArrowPosition = to;
    mgr->ShowGuidePanel(step, *row);
}

void ShowZoomStep(CanvasMgr* mgr, int step, int wheelText) {
    GuideItemConfigs* row = Row(mgr, step);
    if (!row) return;
    // Without a mouse the row keeps the text it already has.
    if (engine::Input::mousePresent()) row->LanguageId = wheelText;
    mgr->ShowGuidePanel(step, *row);
}

}  // namespace

// Needs the progress segments to exist already, since the arrow is placed from the first one. With
// that segment at (-300, 200) the arrow runs from (-250, 170) to (-250, 220).
void SeekPanel::GuideInit() {
    if (!Tutorial() || !ProgressIconContent || ProgressIconContent->childCount() == 0) return;
    const engine::Vec3 p = PanelPointOf(*ProgressIconContent->GetChild(0));
    ShowStep(canvasMgr(), kProgressStep, p + engine::Vec3{50, -30, 0}, p + engine::Vec3{50, 20, 0});
}

void SeekPanel::GuideTwoInit() {
    SeekItemMgr* scene = SeekItem.get();
    CameraMgr* camera = CameraMgr::getInstance();
    engine::Node* first = scene ? scene->Item(0) : nullptr;
    if (!Tutorial() || !first || !camera) return;
    // The mask covers the flight and the previous step is closed; the next step appears only when
    // the camera has arrived.
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->ShowTopMask();
        mgr->CloseGuidePanel();
    }
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    const int visit = visit_;
    // Passing the current orthographic size keeps the player's zoom; only the position changes.
    camera->MainCameraMoveAnimation(first->localPosition(), camera->BackMainCameraOrthoSize(), 0,
                                    [self, visit, held = first->handle()] {
                                        SeekPanel* panel = self.get();
                                        if (!panel) return;
                                        CanvasMgr* mgr = panel->canvasMgr();
                                        // Lowered before the visit and target checks, so a flight
                                        // that outlives its visit still takes its mask away.
                                        if (mgr) mgr->HideTopMask();
                                        engine::Node* target = held.get();
                                        CameraMgr* c = CameraMgr::getInstance();
                                        if (panel->visit_ != visit || !target || !c || !c->MainCamera) return;
                                        c->SetTarget(target);
                                        panel->Outline(target);
                                        const engine::Vec3 screen = c->MainCamera->WorldToScreenPoint(target->position());
                                        const engine::Vec3 s{screen.x - static_cast<float>(engine::Camera::screenWidth()) / 2,
                                                             screen.y - static_cast<float>(engine::Camera::screenHeight()) / 2, 0};
                                        ShowStep(mgr, kObjectStep, s + engine::Vec3{0, 20, 0}, s + engine::Vec3{0, 70, 0});
                                    },
                                    kObjectFlight);
}

// Follows the find of object 0. Until then OnClickedSeenBtn ignores the magnifier during the
// tutorial, so the button pointed at here works by the time the step appears.
void SeekPanel::GuideThreeInit() {
    if (!Tutorial() || !SeekBtn) return;
    const engine::Vec3 p = PanelPointOf(*SeekBtn);
    ShowStep(canvasMgr(), kMagnifierStep, p + engine::Vec3{0, 50, 0}, p + engine::Vec3{0, 100, 0});
}

// Follows the find of object 1. The hand is shown without a time limit, so it stays until HideHand
// is called or another animation replaces it.
void SeekPanel::GuideFourInit() {
    if (!Tutorial()) return;
    FlyToShown(kGuideFlight);
    ShowHandAnimation(true, false);
    ShowZoomStep(canvasMgr(), kZoomInStep, kWheelZoomInText);
}

void SeekPanel::GuideFiveInit() {
    if (!Tutorial()) return;
    // Cleared as soon as the zoom-out step begins, not after it is completed, so leaving the scene
    // now does not bring the tutorial back.
    RecordOf(Player().OperateData).firstSeekPanel = false;
    FlyToShown(kGuideFlight);
    ShowHandAnimation(false, false);
    ShowZoomStep(canvasMgr(), kZoomOutStep, kWheelZoomOutText);
    // Arms the check in Update, which waits for the size to grow by 5 over the one stored below.
    // FlyToShown keeps the zoom, so its flight does not disturb that starting value.
    IsGuideCheckorthOgraphic = true;
    const CameraMgr* camera = CameraMgr::getInstance();
    GuideOrthographic = camera ? camera->BackMainCameraOrthoSize() : 0;
}

// Does not ask Tutorial(), because GuideFiveInit has already cleared the one-time flag; the check
// in Update is what brings control here.
void SeekPanel::GuideSixInit() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGuidePanel(kZoomedOutStep);
}

void SeekPanel::FlyToShown(float seconds) {
    SeekItemMgr* scene = SeekItem.get();
    CameraMgr* camera = CameraMgr::getInstance();
    if (!camera) return;
    // EventFinish hides the object before it calls the guide steps, so the one just found is not
    // chosen again. A negative index means none is left.
    const int shown = scene ? scene->FirstShown() : -1;
    engine::Node* target = shown >= 0 ? scene->Item(shown) : nullptr;
    camera->MainCameraMoveAnimation(target ? target->position() : engine::Vec3{}, camera->BackMainCameraOrthoSize(), 0,
                                    nullptr, seconds);
    Outline(target);
}

void SeekPanel::ShowHandAnimation(bool isAmplify, bool isTime) {
    if (!HandGraphic) return;
    // Stops the timer of an earlier call, which would otherwise hide the hand during the new
    // animation.
    engine::Tweens::Kill(HandGraphic);
    HandGraphic->SetActive(true);
    auto* hand = HandGraphic->GetComponent<engine::SkeletonAnimation>();
    // The skeleton is loaded on first use and then kept. The component is added only after the
    // data has parsed, so a failed load is tried again at the next call.
    if (!hand) {
        const auto text = engine::Resources::LoadText(kHandData);
        auto data = text ? engine::SkeletonData::Parse(*text, kHandData) : nullptr;
        if (!data) {
            engine::Log::Error("SeekPanel: no ", kHandData, "; the hand stands still");
            return;
        }
        hand = HandGraphic->AddComponent<engine::SkeletonAnimation>();
        hand->SetSkeletonData(std::move(data));
    }
    // The two names must match animations in the skeleton data; the last argument makes them loop.
    hand->SetAnimation(0, isAmplify ? "放" : "缩", true);
    if (!isTime) return;
    const engine::Handle<SeekPanel> self = handle<SeekPanel>();
    // The tween to scale 1 serves as a three-second timer, and its end hides the hand.
    engine::Tweens::Scale(HandGraphic, 1.0f, 3).OnComplete([self] {
        if (SeekPanel* panel = self.get()) panel->HideHand();
    });
}

void SeekPanel::HideHand() {
    if (!HandGraphic) return;
    engine::Tweens::Kill(HandGraphic);
    HandGraphic->SetActive(false);
}

}  // namespace game
