#pragma once

#include <deque>
#include <string>
#include <vector>

namespace game {

// How the pass panels and their rows differ, beyond the event's own row in PassEvents.
struct PassPanelRow {
    int Activity = 0;
    int TitleRow = 0;
    std::string TagPrefix;  // both purchases' tag: this + the price id
    bool Analytics = true;  // the tag goes to analytics after a purchase
    float BarWidth = 344;
    bool BarCapped = false;       // the fill never passes its full width
    bool CanvasWidth = false;     // the list takes the canvas's width, else its layout's
    bool MirrorsTimer = false;    // TimeText follows the HUD's timer of the event
    std::string GoButton = "StartBtn";
    float StretchWidth = 20;  // a row's part of the track

    static const std::deque<PassPanelRow>& All();
    // Null, with a line, for an activity without a pass panel.
    static const PassPanelRow* Find(int activity);
};

}  // namespace game
