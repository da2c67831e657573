#pragma once

#include <functional>
#include <optional>
#include <string>

#include "board/BoardGuideStrip.h"
#include "core/Activity.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class CanvasMgr;
class CheckerboardPanel;
class Piece;
struct GuideItemConfigs;
struct UserOperateData;

// The main board's guidance: the first-game tutorial steps, the hint finger at levels 1 and 2
// and the one-time event guides. It sits beside the board panel on the board's node, which
// calls it when it opens, merges and goes idle.
class BoardGuide : public engine::Behaviour {
public:
    static constexpr engine::Vec3 kFingerTip{50, -75, 0};
    static constexpr engine::Vec3 kFingerEntry{32, -64, 0};
    static constexpr float kFingerToTarget = 0.5f;
    static constexpr float kFingerFade = 0.3f;
    static constexpr float kStripOffset = 224;
    static constexpr float kScrollDelay = 0.8f;
    // The strip field that stands for the first order card.
    static constexpr const char* kFirstCard = "FirstCard";

    // An orders-strip guide: where to scroll, which step, and where its hole goes.
    struct StripStep {
        const char* scrollTo;  // a strip field
        float scrollDelay;     // 0: scroll at once
        int step;
        const char* holeOn;    // a strip field or the first card; null: the row's own hole, lifting scrollTo
        engine::Vec3 offset;   // added to the hole's centre
    };

    // An event's one-time guide on the strip, its module's row: the flag it clears, its step, and
    // how long the board takes no tap first. The board opened by the event's panel runs it too.
    struct EventGuideRow {
        std::string panel;
        bool UserOperateData::*flag = nullptr;
        StripStep step;
        float maskSeconds = 0;
    };
    static void AddEventGuide(int activity, EventGuideRow row);

    // The orders strip, wired by the strip once it exists.
    BoardGuideStrip strip;

    void Awake() override;
    // The guide beside a board once it woke, or null.
    static BoardGuide* Of(const CheckerboardPanel& board);
    // A tutorial step is showing: the board then takes no exchange, move or backpack drop.
    bool PanelShowing() const;

    // First-game tutorial: the board opening (item 0) and each merge (item, world position).
    void GuideInit(int itemId, engine::Vec3 p);
    void PieceGuideInit();
    void FeierPassGuideInit();
    // The tutorial's steps on a tap on any piece (the first box 132, the season-pass item 135)
    // and on the unlock button.
    void TapGuide(const Piece& piece);
    void UnlockGuideInit(const Piece& piece);

    // Hint finger.
    void FingerInit();
    void FingerAnimation();
    void FingerClick(engine::Vec3 p1);
    void FingerMove(engine::Vec3 p1, engine::Vec3 p2);
    // Seconds the hint finger drags from a to b.
    static float DragSeconds(engine::Vec3 a, engine::Vec3 b);

    // Event guides, by the name of the panel that opened the board.
    void ActiveityGuide(const std::string& panel);
    void FeierPassItemGuideInit();
    void SeabedGuideInit() { EventGuide(Id(Activity::Seabed)); }
    void HalloweenItemGuideInit();
    void ThanksGivingItemGuideInit();
    void AnnaGuideInit();
    void PeakGuideInit();
    void SportsGuideInit() { EventGuide(Id(Activity::Sports)); }
    void RacingGuideInit();
    void SandGuideInit() {}
    void HalloweenLimitedPanel();
    void ThanksGivingLimitedPanel();
    // The second steps, run by the overlay's button after steps 47, 59 and 89.
    void HalloweenGuideInit();
    void ThanksGivingGuideInit();
    void PeakItemGuideInit();
    // The guide its module added for the activity; none: nothing.
    void EventGuide(int activity);

private:
    const std::function<void()>* SeasonPassGuide() const;

    CanvasMgr* Mgr() const;
    bool BoardShows() const;
    engine::Vec3 Local(engine::Vec3 world) const;
    engine::Vec3 CellLocal(int cell) const;
    engine::Node* StripField(const std::string& name) const;
    engine::Node* FirstCard() const;
    GuideItemConfigs* Row(int step) const;
    void ShowStep(int step) const;
    static void SendEvent(const std::string& code);

    void LiftButton(int step, const char* path) const;
    void StepAfterMask(std::function<void(BoardGuide&)> step);
    void FirstMergeStep() const;
    bool MergeStep(int itemId, engine::Vec3 p);
    bool OrderStep() const;
    bool FingerOnPieces();
    void PlayFinger(engine::Vec3 a, std::optional<engine::Vec3> b, float hold, float wait);
    void StopFinger() const;

    void MaskFor(float seconds) const;
    bool StripStepReady(const StripStep& s) const;
    bool DialogOver() const;
    void RunStripStep(const StripStep& s);
    void ScrollToStep(const StripStep& s);
    void ShowStripStep(const StripStep& s);
    void FlagGuide(bool& flag, const StripStep& s, float maskSeconds = 0);
    void SecondStep(const StripStep& s);
    static bool EventRuns(bool halloween);
    void LimitedOrderScroll();

    CheckerboardPanel* board_ = nullptr;
    engine::Image* fingerImage_ = nullptr;
};

}  // namespace game
