#pragma once

#include <functional>

#include "engine/Component.h"

namespace game {

class CanvasMgr;

// The story's next-day screen on the panel manager's BlackDay node: the picture fades in,
// the day's text types itself, and a second later the plot is told to move on.
class BlackDay : public engine::Behaviour {
public:
    static constexpr float kFadeTime = 1.2f;
    static constexpr float kCharsPerSecond = 10;
    static constexpr float kHoldTime = 1;
    static constexpr int kTextRow = 286;

    // Always calls back with true.
    static void ShowBlackDay(CanvasMgr& canvas, std::function<void(bool)> call);
    // How long the screen stays for a text of that many characters.
    static float Duration(int characters);

private:
    void Run(CanvasMgr& canvas, std::function<void(bool)> call);
};

}  // namespace game
