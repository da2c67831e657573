#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/GuideClickTable.h"
#include "ui/NodeLookup.h"

namespace engine {
class Button;
class Canvas;
class ClipPlayer;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class BasePanel;
class CanvasMgr;
struct GuideItemConfigs;

// The tutorial overlay: a dim frame around a hole, a speaker with a bubble, a finger or an
// arrow, a lifted control and a full-screen button, all taken from one step's row. The panel
// manager makes it once and keeps it outside its panel cache.
class GuidePanel : public engine::Behaviour {
public:
    static constexpr int kLiftedSortingOrder = 1014;
    // The finger and the arrow draw above the control they point at, lifted or not.
    static constexpr int kPointerSortingOrder = kLiftedSortingOrder + 1;
    static constexpr float kFingerSpeed = 600;
    static constexpr float kFingerMinSeconds = 0.3f;
    static constexpr engine::Vec3 kFingerOffset{50, -75, 0};
    static const PartTable<GuidePanel>& Parts();

    engine::Node* Top = nullptr;
    engine::Node* Left = nullptr;
    engine::Node* Right = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* Talk = nullptr;
    engine::Image* Role = nullptr;
    engine::Image* TalkBg = nullptr;
    engine::Text* TalkText = nullptr;
    engine::Button* Button = nullptr;
    engine::Node* Finger = nullptr;
    engine::Image* FingerIcon = nullptr;
    engine::Node* FingerCir = nullptr;
    engine::Node* Arrow = nullptr;
    engine::Node* Mask = nullptr;
    // The canvas added to the lifted control; the engine hit-tests every canvas by its
    // sorting order, so no raycaster needs adding beside it.
    engine::Handle<engine::Canvas> GuideCanvas;
    int Index = 0;
    GuideItemConfigs* Data = nullptr;
    // The panel the step teaches (empty for a step of the town and its top bar): the step
    // closes with it and stands aside while another panel lies over it.
    engine::Handle<BasePanel> Owner;

    void Awake() override;
    void OnDisable() override;
    void SetCanvasMgr(CanvasMgr* mgr);

    // The panel whose own code runs now (its show call, the end of its opening animation): a
    // step it shows is its own.
    class Acting {
    public:
        explicit Acting(BasePanel* panel);
        ~Acting();
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        engine::Handle<BasePanel> outer_;
    };

    void Init(int index, GuideItemConfigs& data);
    // The same, for a step that belongs to `owner` (null: the town's).
    void Init(int index, GuideItemConfigs& data, BasePanel* owner);
    // The panel a step belongs to: the one that holds the control a lifting step lifts (none
    // for a control of the town or the top bar), else the acting one, else the one on top.
    static BasePanel* OwnerOf(const CanvasMgr& mgr, const GuideItemConfigs& data);
    // Whether an open panel other than `owner` stands over it (over the town, for none).
    static bool PanelOver(const CanvasMgr& mgr, const BasePanel* owner);
    // Whether a step that a panel (the town, for none) starts by itself may start now: no other
    // step is up or waiting, no panel lies over its own and no wipe crosses the screen. One
    // that may not waits for a later check instead of spending its one-time flag unseen.
    static bool MayStart(const CanvasMgr& mgr, const BasePanel* owner);
    // Whether the screen wipe between the town and a board is crossing the screen now.
    static bool WipeRunning(const CanvasMgr& mgr);
    // A closed owner ends the step; a covered one has it stand aside (hidden, its control
    // dropped back) until the owner is on top again, when the step is built anew.
    void FollowOwner(bool covered);
    bool StandsAside() const { return standingAside_; }
    void LateUpdate() override;
    void CompleteGuide();
    void ClosePanel();
    void OnClickedBtn();
    void TalkAnimationFinish();
    void RoleInit(int) {}

    // The sprites of a step's speaker and bubble, and the bubble's text colour.
    static std::string RoleIcon(int step, int roleType);
    static std::string TalkBgSprite(int roleType);
    static engine::Color TalkColor(int roleType);
    // Whether a row shows the player something and leaves a way on: a live control to press
    // under a lifting step, else anything at all on screen (with or without its button).
    static bool LeadsSomewhere(const GuideItemConfigs& data);
    // Seconds the sliding finger takes between two points.
    static float SlideSeconds(engine::Vec3 from, engine::Vec3 to);

private:
    void NodeInit();
    void BlackInit();
    void TalkInit();
    void FingerInit();
    void FingerSlide();
    void ArrowInit();
    void UpInit();
    void SetHintsStatus(bool status) const;
    void StandAside();
    void FirstBoardMerge();
    void RunPanelOperations(const GuideClick& click, bool closeWhenMissing);
    engine::Vec2 CanvasSize() const;

    engine::Handle<CanvasMgr> canvasMgr_;
    bool owned_ = false;          // the step has an owner, gone or not
    bool standingAside_ = false;  // hidden under a panel over its owner, to come back
    engine::ClipPlayer* talkClips_ = nullptr;
    engine::ClipPlayer* fingerClips_ = nullptr;
};

}  // namespace game
