#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/WindowInput.h"
#include "app/WindowLayoutCheck.h"
#include "app/WindowLetterbox.h"
#include "app/WindowRenderer.h"
#include "app/WindowSdl.h"

namespace app {

class Host;

// The desktop window: a portrait game area kept at the canvas aspect with bars around it,
// the UI drawn into it, and SDL's events turned into the engine's input, focus and quit.
class Window {
public:
    static constexpr int kDefaultWidth = 540;   // the canvas reference resolution, halved
    static constexpr int kDefaultHeight = 960;

    Window(int width = kDefaultWidth, int height = kDefaultHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (with a log line) when SDL could not open the window.
    bool ok() const { return renderer_ != nullptr; }
    // The window that is open, if any.
    static Window* Open();

    // Handles the queued events; false once the window has been closed.
    bool PumpEvents();
    // Draws the UI and shows it.
    void Draw();
    // Draws the UI without showing it; the show is the display server's share of a frame.
    void Render();
    // Waits out the rest of a 60 fps frame when vsync did not.
    void Pace();
    // Draws the UI and reads it back before showing it.
    FramePixels ReadFrame();
    // The game area of the frame alone, as the engine's screen pixels see it (the layout check's).
    FramePixels ReadGameArea();
    // Draws the UI and writes it to a PNG before showing it.
    bool SaveScreenshot(const std::string& pngPath);
    const WindowLetterbox& letterbox() const { return letterbox_; }
    // What the last drawn frame showed as placeholders (see WindowRenderer::placeholders).
    const std::vector<std::string>& placeholders() const;
    SDL_Window* sdlWindow() const { return window_.get(); }

private:
    struct Libraries {
        Libraries();
        ~Libraries();
        bool ok = false;
    };

    void Resized();
    void WindowEvent(const SDL_WindowEvent& event);

    Libraries libraries_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> sdlRenderer_;
    std::unique_ptr<WindowRenderer> renderer_;
    WindowLetterbox letterbox_;
    WindowInput input_{letterbox_};
    bool closed_ = false;
    bool focused_ = true;
    Uint64 lastFrame_ = 0;
};

// Plays the game in the window until it is closed or the game quits; with a script, runs its
// steps between drawn frames and returns the runner's code.
int RunWindow(Host& host);
// Writes the open window as drawn to a PNG; false without a window or when it cannot be written.
bool SaveScreenshot(const std::string& pngPath);

}  // namespace app
