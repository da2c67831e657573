#pragma once

#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class CanvasMgr;

// Keeps the pop-up queue going at the player's pace, on the panel manager's node. A queued
// pop-up opens only on a free screen: no other panel, board, story or tutorial step stands over
// the town, and no mission's reward is on its way to the level bar. A returning player meets a few in a row on arrival; the rest wait and come one at a
// time, each after a step of the player's own (a panel or board they opened has closed). What
// waits opens on the first quiet frame it may (no press, input mask or screen wipe under way),
// and with nothing waiting the pending checks run once a second, so an event's first meeting
// comes by itself.
class PopUpPump : public engine::Behaviour {
public:
    static constexpr int kOnArrival = 3;
    static constexpr int kAfterEachStep = 1;
    static constexpr float kCheckSeconds = 1.0f;
    // The update notice: queued first at start, it opens at once.
    static constexpr const char* kStartNotice = "UpdatePanel";

    static PopUpPump* Of(const CanvasMgr& mgr);

    // While the game scene sets up, nothing pops up but the update notice, queued first: the
    // set-up may yet begin a story (a new game's opening, the first mission's scene replayed),
    // which comes before any pop-up. What was queued meanwhile opens on the first quiet frame
    // after.
    class SetUp {
    public:
        explicit SetUp(const CanvasMgr* mgr);
        ~SetUp();
        SetUp(const SetUp&) = delete;
        SetUp& operator=(const SetUp&) = delete;

    private:
        engine::Handle<PopUpPump> pump_;
    };

    // A queued pop-up may open now; `closing` names a panel on its way out.
    bool MayOpen(const CanvasMgr& mgr, const std::string& closing) const;
    // Nothing stands over the town and nothing is under way.
    static bool Quiet(const CanvasMgr& mgr);
    // A pop-up is on its way: a screen wipe still runs, or the queue's first entry opens on the
    // next quiet frame. A script that clears the screen waits for it rather than open a panel
    // the pop-up then lands under.
    bool Due(const CanvasMgr& mgr) const;

    // The queue's first entry `name` has run and showed `shown` panels.
    void Ran(const std::string& name, int shown);
    // The entry `name` has left the queue: queued again, it runs again.
    void Left(const std::string& name);
    // A panel has shown, by a queued pop-up's call or otherwise.
    void Shown(const std::string& panel, bool byPopUp);
    // A panel is closing: when it was the player's own, the next waiting pop-up may come.
    void Closing(const std::string& panel);
    // The player's own press queued a pop-up (an event's first start): it is their step, so
    // one waiting pop-up may come, as after a panel of theirs has closed.
    void Asked();

    void Update() override;

private:
    static bool CoveredBesides(const CanvasMgr& mgr, const std::string& closing);

    bool settingUp_ = false;
    int opened_ = 0;
    int allowed_ = kOnArrival;
    std::set<std::string> popUpPanels_;  // panels last shown by a queued pop-up's call
    std::string ranFirst_;               // the first entry, once run, until it leaves the queue
    float sinceChecks_ = 0;
};

}  // namespace game
