/*
 * Sorts SDL events by type and passes them on to the engine's event system, with wheel steps going
 * to its input instead. Mouse and finger positions are first mapped from window pixels to screen
 * pixels through the letterbox. A finger holds one pointer id from its down event to its up event,
 * so its moves and release reach the pointer that was pressed.
 */
#include "app/WindowInput.h"

#include "app/WindowLetterbox.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"

namespace app {
namespace {

constexpr int kMousePointer = 0;

// Picks the lowest id above the mouse's that no held finger has: with 1 and 3 in use it gives 2.
// Ids of lifted fingers are therefore used again.
int FreeId(const std::map<SDL_FingerID, int>& used) {
    for (int id = kMousePointer + 1;; ++id) {
        bool taken = false;
        for (const auto& [finger, pointer] : used) taken = taken || pointer == id;
        if (!taken) return id;
    }
}

}  // namespace

bool WindowInput::Handle(const SDL_Event& e, int windowWidth, int windowHeight) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: Mouse(e); return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Finger(e, windowWidth, windowHeight); return true;
        case SDL_MOUSEWHEEL: engine::Input::OnScroll(static_cast<float>(e.wheel.y)); return true;
        case SDL_TEXTINPUT: engine::EventSystem::Get().TypeText(e.text.text); return true;
        // Counts as handled even when Key ignores the key; typed characters come separately as
        // SDL_TEXTINPUT.
        case SDL_KEYDOWN: Key(e.key.keysym); return true;
        default: return false;
    }
}

void WindowInput::Mouse(const SDL_Event& e) {
    auto& events = engine::EventSystem::Get();
    // Touches arrive as fingers too; SDL's mouse copies of them would press twice.
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which != SDL_TOUCH_MOUSEID) events.PointerMove(kMousePointer, Screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    const engine::Vec2 at = Screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    if (e.type == SDL_MOUSEBUTTONDOWN) events.PointerDown(kMousePointer, at);
    else events.PointerUp(kMousePointer, at);
}

void WindowInput::Finger(const SDL_Event& e, int windowWidth, int windowHeight) {
    auto& events = engine::EventSystem::Get();
    // SDL gives touch positions as shares of the window, so 0.5 across an 800 pixel window becomes
    // 400.
    const engine::Vec2 at = Screen(e.tfinger.x * static_cast<float>(windowWidth), e.tfinger.y * static_cast<float>(windowHeight));
    auto it = fingers_.find(e.tfinger.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        // A repeated down for a finger still held keeps its id.
        const int id = it != fingers_.end() ? it->second : FreeId(fingers_);
        fingers_[e.tfinger.fingerId] = id;
        events.PointerDown(id, at);
        return;
    }
    if (it == fingers_.end()) return;  // a finger that went down before the window saw it
    if (e.type == SDL_FINGERMOTION) {
        events.PointerMove(it->second, at);
        return;
    }
    // The id is read from the entry, so the erase must come after.
    events.PointerUp(it->second, at);
    fingers_.erase(it);
}

void WindowInput::Key(const SDL_Keysym& key) {
    auto& events = engine::EventSystem::Get();
    if (key.sym == SDLK_BACKSPACE) events.Backspace();
    else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) events.Submit();
}

engine::Vec2 WindowInput::Screen(float windowX, float windowY) const { return box_.ToScreen({windowX, windowY}); }

}  // namespace app
