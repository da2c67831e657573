/*
 * Plays a mission's plot as two lists of timed steps, Begin and Finish, with Count as the place in
 * the running list. RunList starts a step's sounds, mask and camera, StartStep counts it and waits
 * out its interval, and ContinuePlot starts its bubbles, walks, dialogue and other actions. The
 * first action to report back moves the plot on through NextBehavior, which picks the list by the
 * story road's PlotExecuteType. Each report carries the step number it was made for, so late ones
 * are ignored. When a list runs out, EndList hands control back to MissionFlow.
 */
#include "story/MissionPlotEdit.h"

#include "core/ExtendTools.h"
#include "game/GameMgr.h"
#include "core/SoundManager.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "story/CanvasPlotMode.h"
#include "story/MissionFlow.h"
#include "town/BlackDay.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/PlotMask.h"
#include "town/RoleBase.h"
#include "town/RoleMgr.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

RoleBase* Role(CharacterType type) {
    RoleMgr* roles = RoleMgr::getInstance();
    return roles ? roles->BackRole(type, false) : nullptr;
}

// Characters the town lacks are skipped; a calling record still moves the plot on.
template <class Record, class Start>
void ForEachRole(const std::vector<Record>& list, const MissionPlotEdit::StepCall& call, Start start) {
    for (const Record& record : list) {
        if (RoleBase* role = Role(record.Type)) start(*role, record, call);
        else if (record.IsCall) call(true);
    }
}

}  // namespace

MissionFlow* MissionPlotEdit::Flow() const { return MissionFlow::Of(); }

CanvasMgr* MissionPlotEdit::Canvas() const { return CanvasPlotMode::SceneCanvas(); }

void MissionPlotEdit::BeginInit() {
    Count = 0;
    IsDay = false;
    // The cast is brought in before the first step, since the steps look their characters up in
    // the town by type.
    if (RoleMgr* roles = RoleMgr::getInstance()) roles->PlotPlayBegin(CharacterData);
    BeginPlot(true);
    if (CanvasMgr* canvas = Canvas()) CanvasPlotMode(*canvas).ShowMissionEditJump(true);
}

void MissionPlotEdit::FinishInit(bool isPlot) {
    Count = 0;
    IsDay = false;
    CanvasMgr* canvas = Canvas();
    if (canvas) CanvasPlotMode(*canvas).DisplayissionEditPanel();
    auto self = handle<MissionPlotEdit>();
    // Runs either at once or from a callback after a fade or plot setup, by which time the plot
    // may be gone; hence the handle check.
    auto start = [self] {
        if (!self) return;
        if (CanvasMgr* mgr = self->Canvas()) CanvasPlotMode(*mgr).ShowMissionEditJump(true);
        self->FinishPlot(true);
    };
    MissionFlow* flow = Flow();
    // With isPlot false the road must first set up plot mode, and the cast is brought in after
    // that. Otherwise the characters only need to be switched on again below.
    if (!isPlot && flow) {
        return flow->PlotInit([self, start] {
            if (!self) return;
            if (RoleMgr* roles = RoleMgr::getInstance()) roles->PlotPlayBegin(self->CharacterData);
            start();
        });
    }
    for (const MissionRoleData& cast : CharacterData)
        if (RoleBase* role = Role(cast.Type)) role->node()->SetActive(true);
    if (canvas && GameMgr::getInstance()->GetIsIngBlack()) return CanvasPlotMode(*canvas).ShowMissionEditBlack(start);
    start();
}

void MissionPlotEdit::Stop() {
    // Cancelling the timers stops steps waiting on an interval or on NextBehavior. Raising the
    // step number also makes reports still held by characters, camera or mask stale, so they
    // cannot restart the plot.
    ExtendTools::UnsetTimeOutAll(this);
    ++step_;
}

void MissionPlotEdit::RunList(const std::vector<PlotEdit>& list, bool isCamera) {
    // An empty list ends here at once, and so does a finished one: with three steps, Count 3 is
    // past the last.
    if (Count < 0 || Count >= static_cast<int>(list.size())) return EndList();
    const PlotEdit& info = list[Count];
    if (isCamera) {
        // A new step number and cleared flags must come before the mask and camera start, because
        // their callbacks compare against them. A call with isCamera false continues the same step
        // and must leave them alone.
        ++step_;
        counted_ = false;
        reported_ = false;
        PlayMusicInit(info.Music.PlayMusic, info.Music.PlayMusicCount);
        StopMusicInit(info.Music.StopMusic);
        if (info.CreateBuildId != 0) CreateBuildInit(info.CreateBuildId);
        if (info.IsMask) MaskInit(info.Mask);
        if (info.IsCloseMask)
            if (SceneMgr* scene = SceneMgr::getInstance()) scene->SetPlotMask(false);
        // A camera record holds the step here, before it is counted, until the move ends. If the
        // mask is to call back, the camera does not also move the plot on, as two sources would
        // advance it twice.
        if (!info.Camera.IsNone()) return CameraInit(info.Camera, !(info.IsMask && info.Mask.IsCall));
    }
    StartStep(info);
}

void MissionPlotEdit::StartStep(const PlotEdit& info) {
    // Count moves on before the actions start, so the next RunList call finds the following step.
    // The waiting timer therefore uses Count - 1: starting step 2 sets Count to 3 and index to 2.
    Count += 1;
    counted_ = true;
    if (!(info.Interval > 0)) return ContinuePlot(info);
    if (CanvasMgr* canvas = Canvas()) canvas->ShowTopMask();
    const int index = Count - 1;
    // Which list is running is fixed now, not when the timer fires. Without a road the Begin list
    // is assumed, as in NextBehavior.
    const bool begin = !Flow() || Flow()->PlotExecuteType == OrderType::Begin;
    ExtendTools::SetTimeOut(this, [this, index, begin] {
        const std::vector<PlotEdit>& list = begin ? Begin : Finish;
        if (index < static_cast<int>(list.size())) ContinuePlot(list[index]);
    }, info.Interval);
}

void MissionPlotEdit::EndList() {
    MissionFlow* flow = Flow();
    if (!flow) return engine::Log::Error("MissionPlotEdit: no story road to hand the plot back to");
    CanvasMgr* canvas = Canvas();
    // After a night change the screen has already gone through black, so the plot goes straight
    // on; otherwise, with the edit panel present, a black fade comes first.
    if (IsDay || !canvas || !CanvasPlotMode(*canvas).EditPanel()) return flow->MissionMissionNext();
    CanvasPlotMode(*canvas).ShowMissionEditBlack([] {
        if (MissionFlow* road = MissionFlow::Of()) road->MissionMissionNext();
    });
}

// Makes the callback given to a step's actions, stamped with the current step number. Calling it
// with false does nothing.
MissionPlotEdit::StepCall MissionPlotEdit::Report() {
    auto self = handle<MissionPlotEdit>();
    const int step = step_;
    return [self, step](bool isNext) {
        if (self && isNext) self->Reported(step);
    };
}

void MissionPlotEdit::Reported(int step) {
    // If two records of step 5 both call back, the second is stopped by reported_; a walk from
    // step 5 that ends during step 6 fails the number test.
    if (step != step_ || reported_) return;
    reported_ = true;
    NextBehavior(true);
}

void MissionPlotEdit::NextBehavior(bool isNext) {
    if (CanvasMgr* canvas = Canvas()) canvas->ShowTopMask();
    // The list is chosen when the delay ends, from the road's state at that moment. True starts
    // the next step from its camera, and false resumes a step whose camera has just finished.
    ExtendTools::SetTimeOut(this, [this, isNext] {
        if (CanvasMgr* canvas = Canvas()) canvas->HideTopMask();
        const MissionFlow* flow = Flow();
        if (!flow || flow->PlotExecuteType == OrderType::Begin) BeginPlot(isNext);
        else FinishPlot(isNext);
    }, kNextDelay);
}

void MissionPlotEdit::ContinuePlot(const PlotEdit& info) {
    // Lifts the cover that StartStep put up for the interval; a step with no interval passes
    // through here as well.
    if (CanvasMgr* canvas = Canvas()) canvas->HideTopMask();
    if (info.IsBubble) BubbleInit(info.Bubble);
    if (info.IsDialogue) DialogueInit(info.Dialogue);
    if (info.IsCharacter) CharacterInit(info.Character);
    if (info.IsWalk) WalkInit(info.Walk);
    if (info.IsBuild) BuildInit(info.Build);
    if (info.IsPhoto) {
        if (info.ClosePhoto)
            if (CanvasMgr* canvas = Canvas()) CanvasPlotMode(*canvas).ClosePhotoPanel();
        PhotoInit(info.Photo);
    }
    if (info.IsVibrate) {
        // With no camera to shake, the step reports for itself so that the plot does not hang on
        // it.
        if (CameraMgr* camera = CameraMgr::getInstance()) camera->StartVibrate(Report());
        else Report()(true);
    }
    if (info.IsRepair) RepairInit(info.RepairData);
    if (info.IsBlackNextDay) BlackInit();
    if (info.IsClearCreateBuild) ClearBuild();
}

void MissionPlotEdit::PlayMusicInit(const std::vector<std::string>& list, const std::vector<int>& clist) const {
    SoundManager* sound = SoundManager::getInstance();
    if (!sound) return;
    // The counts may be fewer than the names: two sounds with the single count 2 play with 2 and
    // -1.
    for (size_t i = 0; i < list.size(); ++i) sound->PlaySound(list[i], 1, i < clist.size() ? clist[i] : -1, 0);
}

void MissionPlotEdit::StopMusicInit(const std::vector<std::string>& list) const {
    SoundManager* sound = SoundManager::getInstance();
    if (!sound) return;
    for (const std::string& name : list) sound->CloseLoopSound(name);
}

void MissionPlotEdit::CreateBuildInit(int itemId) const {
    if (SceneMgr* scene = SceneMgr::getInstance()) scene->CreateBuildInit(itemId);
}

void MissionPlotEdit::ClearBuild() const {
    if (SceneMgr* scene = SceneMgr::getInstance()) scene->ClearBuild();
}

void MissionPlotEdit::MaskInit(const PlotMaskEdit& info) {
    SceneMgr* scene = SceneMgr::getInstance();
    PlotMask* mask = scene ? scene->GetPlotMask() : nullptr;
    if (!mask) return engine::Log::Warning("MissionPlotEdit: no plot mask in the town; the mask step is skipped");
    mask->SetLightning(info.IsLightning);
    mask->SetRain(info.IsRain);
    mask->SetBlackShadow(info.IsBlackShadow);
    mask->SetFlashScreen(true);
    // A position of exactly zero means no splash.
    const bool splash = info.SplashWaterPosition != engine::Vec3{};
    if (splash) mask->SetSplashWater(info.SplashWaterPosition);
    mask->SetSplashWaterStatus(splash);
    auto self = handle<MissionPlotEdit>();
    const int step = step_;
    const bool isCall = info.IsCall;
    mask->SetMaskScale(info.Scale, info.Speed, [self, step, isCall] {
        // These tests repeat those in Reported because Count is changed first; a late or second
        // callback would otherwise skip a step.
        if (!self || !isCall || step != self->step_ || self->reported_) return;
        // A step whose camera held the runner has not been counted yet; any other has.
        if (!self->counted_) {
            self->Count += 1;
            self->counted_ = true;
        }
        self->Reported(step);
    });
}

void MissionPlotEdit::MoveCamera(engine::Vec3 to, float size, float time, bool isNext, CharacterType follow) {
    CameraMgr* camera = CameraMgr::getInstance();
    auto self = handle<MissionPlotEdit>();
    const int step = step_;
    auto done = [self, step, isNext, follow] {
        if (!self || step != self->step_) return;
        // Following starts only on arrival, and the character is looked up again then, since it
        // may have left the town during the move.
        if (follow != CharacterType::None)
            if (CameraMgr* cam = CameraMgr::getInstance()) cam->SetTarget(Role(follow) ? Role(follow)->node() : nullptr);
        if (isNext) self->NextBehavior(false);
    };
    if (!camera || !camera->MainCamera) {
        engine::Log::Warning("MissionPlotEdit: no town camera; the camera step is skipped");
        // The plot goes on as if the move had ended.
        return done();
    }
    camera->MainCameraMoveAnimation(to, size, 0, done, time);
}

void MissionPlotEdit::CameraInit(const PlotCameraEdit& info, bool isNext) {
    CameraMgr* camera = CameraMgr::getInstance();
    const float current = camera ? camera->BackMainCameraOrthoSize() : 0;
    // Size 0 in a record means the camera keeps its present size.
    const float size = info.OrthographicSize != 0 ? info.OrthographicSize : current;
    const engine::Vec3 p = info.Position;
    // Covers records that name no character or the one already followed. A new non-zero position
    // moves the camera there and ends the following; failing that, only a changed size counts.
    if (info.Type == CharacterType::None || info.Type == TargetCamera) {
        if (p != engine::Vec3{} && p != TargetCameraPosition) {
            TargetCamera = CharacterType::None;
            TargetCameraPosition = p;
            TargetCameraOrthographicSize = size;
            if (camera) camera->SetTarget(nullptr);
            return MoveCamera(p, size, info.Time, isNext, CharacterType::None);
        }
        // With 5 remembered, a record of size 7 and no position zooms on the spot and stores 7;
        // the same record again finds nothing to do and passes straight on.
        if (info.OrthographicSize == 0 || info.OrthographicSize == TargetCameraOrthographicSize) {
            if (isNext) NextBehavior(false);
            return;
        }
        TargetCameraOrthographicSize = info.OrthographicSize;
        const engine::Node* cam = camera && camera->MainCamera ? camera->MainCamera->node() : nullptr;
        TargetCameraPosition = cam ? cam->localPosition() : engine::Vec3{};
        return MoveCamera(TargetCameraPosition, info.OrthographicSize, info.Time, isNext, CharacterType::None);
    }
    const RoleBase* role = Role(info.Type);
    // A character missing from the town costs the step its camera move but does not stop the plot.
    if (!role) {
        if (camera) camera->SetTarget(nullptr);
        if (isNext) NextBehavior(false);
        return;
    }
    TargetCamera = info.Type;
    // Clearing the remembered position makes the next fixed position count as new, even if it
    // equals the one used before this character.
    TargetCameraPosition = {};
    TargetCameraOrthographicSize = size;
    MoveCamera(role->node()->localPosition(), size, info.Time, isNext, info.Type);
}

void MissionPlotEdit::BubbleInit(const std::vector<PlotBubbleEdit>& list) {
    ForEachRole(list, Report(), [](RoleBase& role, const PlotBubbleEdit& r, const StepCall& c) { role.PlotBubble(r, c); });
}

void MissionPlotEdit::WalkInit(const std::vector<PlotWalkEdit>& list) {
    ForEachRole(list, Report(), [](RoleBase& role, const PlotWalkEdit& r, const StepCall& c) { role.PlotWalk(r, c); });
}

void MissionPlotEdit::CharacterInit(const std::vector<PlotCharacterAnimationEdit>& list) {
    ForEachRole(list, Report(),
                [](RoleBase& role, const PlotCharacterAnimationEdit& r, const StepCall& c) { role.PlotAnimation(r, c); });
}

void MissionPlotEdit::BuildInit(const std::vector<PlotBuildAnimationEdit>& list) {
    const BuildMgr* town = BuildMgr::getInstance();
    // All records share one report, so the first calling animation to finish moves the plot on
    // without waiting for the others.
    const StepCall call = Report();
    for (const PlotBuildAnimationEdit& record : list) {
        if (BuildItemMgr* item = town ? town->GetBuildItemData(record.ItemId) : nullptr) {
            // The look built since the plot began was not held in view with the others; out of
            // view its skeleton would stand still and never call back.
            item->PlotBeginInit();
            item->PlotAnimation(record, call);
            continue;
        }
        engine::Log::Warning("MissionPlotEdit: the town has no build item ", record.ItemId, " to animate");
        if (record.IsCall) call(true);
    }
}

void MissionPlotEdit::DialogueInit(const std::vector<PlotDialogueEdit>& list) {
    CanvasMgr* canvas = Canvas();
    // With no panel to play the lines, the last line's IsCall decides whether the plot moves on;
    // an empty list does not move it.
    if (!canvas) return Report()(!list.empty() && list.back().IsCall);
    canvas->ShowDialoguePanel(list, false, Report());
}

void MissionPlotEdit::PhotoInit(const PlotPhotoEdit& info) {
    if (info.ItemId != 0)
        if (CanvasMgr* canvas = Canvas()) canvas->ShowPhotoPanel(info.ItemId);
    // The report is made right after the photo is opened and does not wait for it to be closed.
    if (info.IsCall) Report()(true);
}

void MissionPlotEdit::RepairInit(const MissionRepairListData& info) {
    if (SceneMgr* scene = SceneMgr::getInstance()) {
        // A delete takes precedence: a list in the same record is then not created.
        if (info.IsDelete) scene->DeleteRepair();
        else if (!info.List.empty()) scene->CreateRepair(info.List);
    }
    if (info.IsCall) Report()(true);
}

void MissionPlotEdit::BlackInit() {
    // Tells EndList that the black screen has already been shown, so it adds no second one.
    IsDay = true;
    CanvasMgr* canvas = Canvas();
    if (!canvas) return Report()(true);
    BlackDay::ShowBlackDay(*canvas, Report());
}

void MissionPlotEdit::OnClickedStartBtn() {
    MissionFlow* flow = Flow();
    if (!flow) return engine::Log::Error("MissionPlotEdit: no story road to play this plot on");
    flow->SetPlot(this);
    // The view is remembered before any step can move the camera.
    flow->SetCameraInfo();
    if (Begin.empty()) {
        // A plot with no Begin steps goes straight to its finish. The type must be set first, as
        // StartStep and NextBehavior choose their list by it.
        flow->PlotExecuteType = OrderType::Finish;
        return FinishInit(false);
    }
    auto self = handle<MissionPlotEdit>();
    flow->PlotInit([self] {
        if (self) self->BeginInit();
    });
}

}  // namespace game
