#pragma once

#include <map>

#include "app/WindowSdl.h"
#include "engine/Math.h"

namespace app {

class WindowLetterbox;

// Turns SDL's mouse, touch and keyboard events into the UI's pointer and typing calls, in
// the engine's screen pixels. The mouse is pointer 0; fingers get the next free ids.
class WindowInput {
public:
    explicit WindowInput(const WindowLetterbox& box) : box_(box) {}

    // False when the event is not input.
    bool Handle(const SDL_Event& event, int windowWidth, int windowHeight);

private:
    void Mouse(const SDL_Event& event);
    void Finger(const SDL_Event& event, int windowWidth, int windowHeight);
    void Key(const SDL_Keysym& key);
    engine::Vec2 Screen(float windowX, float windowY) const;

    const WindowLetterbox& box_;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger -> our pointer id
};

}  // namespace app
