#include "app/Window.h"

#include <functional>
#include <ostream>

#include "app/DesktopHost.h"
#include "app/Host.h"
#include "app/ScriptRunner.h"
#include "app/WindowAudioBackend.h"
#include "app/WindowLayoutCheck.h"
#include "app/WindowPlaceholder.h"
#include "game/Game.h"
#include "ui/GuidePanel.h"
#include "engine/AudioBackend.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace app {
namespace {

Window* gOpen = nullptr;

}  // namespace

Window::Libraries::Libraries() {
    if (!LoadWindowLibraries()) return;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error("window: cannot start SDL: ", SDL_GetError());
        return;
    }
    if (TTF_Init() != 0) engine::Log::Error("window: cannot start SDL_ttf: ", TTF_GetError(), "; texts are not drawn");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) engine::Log::Warning("window: no PNG support: ", IMG_GetError());
    ok = true;
}

Window::Libraries::~Libraries() {
    if (!ok) return;
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

Window::Window(int width, int height) {
    if (!libraries_.ok) return;
    window_.reset(SDL_CreateWindow("mergegame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE));
    if (!window_) {
        engine::Log::Error("window: cannot open a window: ", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_.get(), 90, 160);
    engine::Input::SetMousePresent(true);
    // Drawn in software, the pixels go to the window through the display's own framebuffer:
    // left alone, SDL would start an OpenGL stack (a software one under Xvfb) only to copy them.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!sdlRenderer_) sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdlRenderer_) {
        engine::Log::Error("window: cannot draw into the window: ", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer_.get(), SDL_BLENDMODE_BLEND);
    renderer_ = std::make_unique<WindowRenderer>(sdlRenderer_.get());
    SDL_StartTextInput();
    Resized();
    lastFrame_ = SDL_GetPerformanceCounter();
    gOpen = this;
}

Window::~Window() {
    if (gOpen == this) gOpen = nullptr;
}

Window* Window::Open() { return gOpen; }

const std::vector<std::string>& Window::placeholders() const {
    static const std::vector<std::string> kNone;
    return renderer_ ? renderer_->placeholders() : kNone;
}

void Window::Resized() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
    letterbox_.Resize(w, h);
    engine::Canvas::SetScreenSize(letterbox_.gameSize());
    // World taps go through the camera, which must see the same screen as the UI.
    engine::Camera::SetScreenSize(static_cast<int>(letterbox_.gameSize().x), static_cast<int>(letterbox_.gameSize().y));
}

bool Window::PumpEvents() {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_.get(), &w, &h);
    for (SDL_Event e; SDL_PollEvent(&e);) {
        if (e.type == SDL_QUIT) closed_ = true;
        else if (e.type == SDL_WINDOWEVENT) WindowEvent(e.window);
        else input_.Handle(e, w, h);
    }
    return !closed_;
}

void Window::WindowEvent(const SDL_WindowEvent& e) {
    auto& engine = engine::Engine::Get();
    if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED && ok()) Resized();
    // The phone app pauses when it leaves the foreground; on the desktop that is focus.
    if (e.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
        focused_ = false;
        engine.Pause();
    }
    if (e.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
        focused_ = true;
        engine.Resume();
    }
}

void Window::Render() { renderer_->Draw(letterbox_); }

void Window::Draw() {
    if (!ok()) return;
    Render();
    SDL_RenderPresent(sdlRenderer_.get());
}

void Window::Pace() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 frame = frequency / 60;
    const Uint64 elapsed = SDL_GetPerformanceCounter() - lastFrame_;
    // The rest of the frame goes to the server's answers, so one that lands now is handled next frame.
    if (elapsed < frame) engine::Http::Pump(static_cast<int>((frame - elapsed) * 1000 / frequency));
    lastFrame_ = SDL_GetPerformanceCounter();
}

// A picture asked for at a new size waits until the one before it is drawn, so a few rounds.
constexpr int kSettleFrames = 8;

FramePixels Window::ReadFrame() {
    FramePixels frame;
    if (!ok()) return frame;
    // The back buffer is only defined before it is shown, so the frame is drawn again here, and
    // again until it showed every picture at its size. It asks the frame itself: a picture that
    // was finished while the frame was drawn is taken by the frame's end, not by the wait.
    Render();
    for (int i = 0; i < kSettleFrames && !renderer_->ShowedAllPictures(); ++i) {
        renderer_->WaitForPictures();
        Render();
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
    frame.argb.resize(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)));
    if (w > 0 && h > 0 &&
        SDL_RenderReadPixels(sdlRenderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(), w * 4) == 0)
        frame.width = w, frame.height = h;
    else
        engine::Log::Error("window: cannot read the frame back: ", SDL_GetError());
    SDL_RenderPresent(sdlRenderer_.get());
    return frame;
}

FramePixels Window::ReadGameArea() {
    const FramePixels frame = ReadFrame();
    const engine::Rect& area = letterbox_.area();
    return frame.Cropped(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width), static_cast<int>(area.height));
}

bool Window::SaveScreenshot(const std::string& pngPath) {
    FramePixels frame = ReadFrame();
    if (!frame.ok()) return false;
    SdlPtr<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormatFrom(frame.argb.data(), frame.width, frame.height, 32, frame.width * 4,
                                                                SDL_PIXELFORMAT_ARGB8888));
    const bool saved = shot && IMG_SavePNG(shot.get(), pngPath.c_str()) == 0;
    if (!saved) engine::Log::Error("window: cannot save the screenshot ", pngPath, ": ", SDL_GetError());
    return saved;
}

bool SaveScreenshot(const std::string& pngPath) {
    Window* window = Window::Open();
    if (!window) engine::Log::Error("screenshot: no window is open");
    return window && window->SaveScreenshot(pngPath);
}

// The open panel of that name, the topmost if several: a child of one of the game canvas's
// panel layers, or the HUD itself.
engine::Node* FindPanel(const std::string& name) {
    engine::Node* found = nullptr;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (!n.activeInHierarchy()) return;
        const engine::Node* parent = n.parent();
        const std::string layer = parent ? parent->name() : "";
        if (n.name() == name && (layer.ends_with("PanelParent") || layer == "panelParent" || layer == "GameCanvas")) found = &n;
        for (const auto& child : n.children()) walk(*child);
    };
    for (engine::Canvas* canvas : engine::Canvas::RootCanvases())
        if (canvas->node()) walk(*canvas->node());
    return found;
}

bool CheckLayout(Window& window, const std::string& name, std::ostream& out, std::string& error) {
    const engine::Node* panel = FindPanel(name);
    if (!panel) {
        error = "no open panel " + name;
        return false;
    }
    // A tutorial step running over the panel dims the screen and lifts its control on purpose;
    // the panel is checked as it shows once the step is done, then the step is put back. An
    // overlay up with no step is left as it is: that mask is a fault.
    engine::Node* overlay = name == "GuidePanel" ? nullptr : FindPanel("GuidePanel");
    const game::GuidePanel* step = overlay ? overlay->GetComponent<game::GuidePanel>() : nullptr;
    engine::CanvasGroup* aside = nullptr;
    engine::Canvas* lifted = nullptr;
    if (step && step->Data) {
        aside = overlay->AddComponent<engine::CanvasGroup>();
        aside->SetAlpha(0);
        aside->SetBlocksRaycasts(false);
        aside->SetInteractable(false);
        if ((lifted = step->GuideCanvas.get())) lifted->SetOverrideSorting(false);
    }
    const std::vector<LayoutFault> faults = WindowLayoutCheck::Check(*panel, window.ReadGameArea());
    if (aside) overlay->RemoveComponent(aside, true);
    if (lifted) lifted->SetOverrideSorting(true);
    out << "layout " << name << " faults " << faults.size() << (aside ? " (a guide step set aside)" : "") << "\n";
    for (const LayoutFault& f : faults) out << "fault " << name << " " << f.node << " " << f.rule << ": " << f.detail << "\n";
    return true;
}

// The player confirms each video and purchase, as a phone's store sheet would ask; a modal
// box is enough on the desktop. Scripted runs are not asked.
void AskPlayerToConfirm(Host& host) {
    DesktopHost* native = host.nativeHost();
    if (!native || host.hasScript()) return;
    native->SetConfirm([](const std::string& operation, DesktopHost::Choice choice) {
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
        };
        const std::string text = operation == "showVideoAd" ? "Watch the video?" : "Confirm the purchase?";
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, "Merge Town", text.c_str(), 2, buttons, nullptr};
        int pressed = 0;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) pressed = 0;
        choice(pressed == 1);
    });
}

int RunWindow(Host& host) {
    Window window;
    if (!window.ok()) {
        engine::Log::Error("cannot open the window; run with --headless to play without one");
        return 1;
    }
    const auto audio = std::make_shared<WindowAudioBackend>();
    engine::AudioBackend::Set(audio);
    AskPlayerToConfirm(host);
    ScriptRunner::SetScreenshotHandler([](const std::string& path) { return SaveScreenshot(path); });
    ScriptRunner::SetPlaceholderHandler([&window] { return window.placeholders(); });
    ScriptRunner::SetLayoutHandler([&window](const std::string& name, std::ostream& out, std::string& error) {
        return CheckLayout(window, name, out, error);
    });
    SetSpriteLabelProvider([](const std::string& sprite) {
        std::string label = game::SpriteLabel(sprite);
        return label.empty() ? WindowPlaceholder::DefaultLabel(sprite) : label;
    });
    SetInlineSpriteNames(game::TextSpriteSheet());
    host.loop().SetAfterFrame([&] {
        if (!window.PumpEvents()) host.Shutdown();
        audio->Pump();
        window.Draw();
        window.Pace();
    });
    int code = 0;
    if (host.hasScript()) code = host.RunScript();
    else
        while (!engine::Engine::Get().quitRequested()) host.loop().StepRealtime();
    host.Shutdown();
    host.loop().SetAfterFrame(nullptr);
    ScriptRunner::SetScreenshotHandler(nullptr);
    ScriptRunner::SetPlaceholderHandler(nullptr);
    ScriptRunner::SetLayoutHandler(nullptr);
    engine::AudioBackend::Set(nullptr);
    return code;
}

}  // namespace app
