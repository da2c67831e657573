#pragma once

#include <deque>

namespace game {

class CanvasMgr;

// How the finger of the start panel's tutorial step is placed on the main button.
enum class StartFinger {
    AsConfigured,
    BelowButton,  // the button's local position less 30 in y
    OnButton,
};

// How the start panels differ (Cake, Dinosaur, Jigsaw with a chain-complete mode; Farm, Fishing
// and the dig boards Garden, Search and Archaeology with the start only).
struct PassStartRow {
    const char* name;  // the panel class, its asset and its pop-up entry
    int activity;
    bool twoModes;
    // Texts set on creation; 0 leaves the text as it is.
    int titleRow;
    int desc1Row;
    int desc2Row;
    int desc3Row;
    int btnRow;
    // Two-mode copies: title and caption of each mode, and the backdrop shown in each.
    int startTitleRow;
    int startBtnRow;
    int completeTitleRow;
    int completeBtnRow;
    const char* backdrop;  // path under the panel; null for none
    bool backdropInComplete;
    int guideStep;
    StartFinger finger;
    void (CanvasMgr::*openBoard)();
    bool closesBeforeBoard;  // one-mode: its own close runs before the board opens
    // The guide flag of a copy that is no pass event (the dig boards); null reads the pass
    // event's record.
    bool (*isGuide)() = nullptr;
};

class PassStartRows {
public:
    // The rows the events added (PassFamily), in the order their modules installed.
    static const std::deque<PassStartRow>& All();
};

}  // namespace game
