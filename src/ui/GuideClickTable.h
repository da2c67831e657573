#pragma once

#include <string>
#include <vector>

namespace game {

// What the overlay's own button does on each tutorial step.
struct GuideClick {
    enum class Kind {
        Nothing,
        Close,
        Next,             // the next step on the same overlay
        ShowStep,         // the next step through the panel manager
        Panel,            // operations on a cached panel; otherwise close, or nothing
        Board,            // an operation on the main board while it shows; otherwise close
        CloseRemove,      // close, then drop a pop-up entry
        ClosePanel,       // close, then operations on a cached panel when it exists
        FirstBoardMerge,  // step 1: aim step 2 at the piece in cell 22
        CopyTalk,         // step 54: step 55 talks where 54 did
    };

    Kind kind = Kind::Nothing;
    int next = 0;
    std::string name;                     // panel or pop-up entry
    std::vector<std::string> operations;  // run in order
    bool elseNothing = false;             // a missing panel leaves the overlay as it is
};

class GuideClickTable {
public:
    static GuideClick For(int step);
    // An event's own step, whose button runs `operation` on the event's panel; the event's module
    // adds it at install.
    static void AddPanelStep(int step, std::string panel, std::string operation);
    // An event's own step of any other kind (a board operation, a pop-up entry dropped, ...).
    static void AddStep(int step, GuideClick click);
};

}  // namespace game
