/*
 * Brings up one run of the game, drives it headless by script or by paced frames, and takes it
 * down again. The constructor picks the clock; Start does the rest in an order that matters, with
 * folders before the settings store, and the settings, seed and native host before the game boots.
 * Shutdown acts only after a Start that succeeded, and the destructor calls it too. Interrupt
 * signals do no more than set a flag, which the paced headless loop polls between frames.
 */
#include "app/Host.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/ScriptRunner.h"
#include "core/DeveloperSettings.h"
#include "board/RunnerBoards.h"
#include "game/Game.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Canvas.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/UiComponents.h"
#include "net/NativeHost.h"
#include "net/ServerSettings.h"

namespace app {
namespace {

std::atomic<bool> gInterrupted{false};

void OnSignal(int) { gInterrupted = true; }

// The fixed start of the headless clock, so a scripted run is the same on every machine.
constexpr double kHeadlessClockStart = 1767225600.0;  // 2026-01-01 00:00 UTC
// A phone's portrait screen at the canvas's reference resolution.
constexpr engine::Vec2 kHeadlessScreen{1080, 1920};

// Each launch draws anew; the fast-moving part of the clock tells two quick starts apart.
uint32_t ClockSeed() {
    // The upper half of the tick count is folded into the lower by XOR, so both halves count:
    // 0x0000000100000005 gives 5 ^ 1 = 4.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on `text` alone and comes back as an empty string, distinct
    // from the nullopt of a file that cannot be opened.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Host::Host(const Options& options) : options_(options) {
    // Each FrameLoop constructor installs its clock at once, so the engine's time is in place
    // before Start runs.
    loop_ = options_.headless ? std::make_unique<FrameLoop>(kHeadlessClockStart) : std::make_unique<FrameLoop>();
}

Host::~Host() { Shutdown(); }

bool Host::Start() {
    std::error_code ec;
    std::filesystem::path data = options_.dataDir.empty() ? std::filesystem::temp_directory_path() / "mergegame" : std::filesystem::path(options_.dataDir);
    // A folder that already exists is no error here; `ec` is set only when it cannot be made.
    std::filesystem::create_directories(data, ec);
    if (ec) {
        engine::Log::Error("cannot use the data folder ", data.string(), ": ", ec.message());
        return false;
    }
    engine::Application::SetDataFolder(data);
    engine::Files::SetDataFolder(data);
    if (!options_.assetDir.empty()) engine::Resources::SetRoot(options_.assetDir);
    if (!engine::Prefs::Open(data)) {
        engine::Log::Error("cannot open the settings store in ", data.string());
        return false;
    }
    // Needs the open store, and comes before the boot so that the game finds these values when it
    // starts.
    if (!PutSettings()) return false;
    // An explicit seed of 0 is used as it is: the optional, not the value, tells whether one was
    // given.
    const uint32_t seed = options_.seed.value_or(ClockSeed());
    engine::Random::InitState(seed);
    // The seed is logged so that a run can be played again with --seed.
    engine::Log::Info("random draws seeded with ", seed);
    if (!options_.serverUrl.empty()) game::ServerSettings::SetUrl(options_.serverUrl);
    game::DeveloperSettings::SetEnabled(options_.developer);
    game::ServerSettings::SetBundleUrl(options_.bundlesUrl);
    nativeHost_ = std::make_shared<DesktopHost>(data);
    game::NativeHost::Install(nativeHost_);
    engine::RegisterUiComponents();
    engine::Image::SetSizeProvider([](const std::string& sprite) { return engine::Resources::SpriteSize(sprite); });
    if (options_.headless) engine::Canvas::SetScreenSize(kHeadlessScreen);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    ScriptRunner::SetOpenHandler(&game::OpenPanel);
    // The step crosses over as a plain int, so the game's side must number the steps as CloseStep
    // does.
    ScriptRunner::SetCloseHandler([](const std::string& name, ScriptRunner::CloseStep step, std::string& error) {
        return game::ClosePanel(name, static_cast<int>(step), error);
    });
    ScriptRunner::SetPanelListHandler(&game::PanelList);
    ScriptRunner::SetBoardHandler({&game::RunnerBoards::CellPoint, &game::RunnerBoards::Describe});
    game::Boot();
    started_ = true;
    return true;
}

bool Host::PutSettings() {
    // Applied in command-line order, so a key given twice keeps the text of the last file.
    for (const auto& [key, file] : options_.puts) {
        auto text = ReadFile(file);
        if (!text) {
            engine::Log::Error("--put ", key, ": cannot read ", file);
            return false;
        }
        engine::Prefs::SetString(key, std::move(*text));
    }
    if (!options_.puts.empty()) engine::Prefs::Save();
    return true;
}

void Host::Shutdown() {
    // Clearing the flag first lets the destructor follow an explicit Shutdown without quitting a
    // second time.
    if (!started_) return;
    started_ = false;
    // Quitting comes before the world is cleared and the store closed, since the game saves while
    // it quits.
    engine::Engine::Get().Quit();
    // Scene objects and cached templates hold behaviours; they must go while the routine
    // scheduler, a function-local static, still exists.
    engine::World::Get().Clear();
    engine::Resources::ClearCache();
    engine::Prefs::Save();
    engine::Prefs::Close();
    game::NativeHost::Install(nullptr);
}

int Host::RunScript() {
    std::ifstream script(options_.scriptFile);
    if (!script) {
        std::cerr << "cannot read script " << options_.scriptFile << "\n";
        return 2;
    }
    ScriptRunner runner(*loop_, std::cout);
    const auto outcome = runner.Run(script);
    if (!outcome.ok) {
        std::cerr << outcome.message << "\n";
        return 2;
    }
    return 0;
}

int Host::RunHeadless() {
    if (hasScript()) return RunScript();
    // Without a script: the fixed-step clock, paced to real time, until interrupted or quit.
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    const auto step = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(FrameLoop::kHeadlessStep));
    while (!gInterrupted && !engine::Engine::Get().quitRequested()) {
        loop_->StepFixed();
        // The deadline moves on from the last deadline, not from the present time, so lateness
        // does not add up: after a 20 ms first frame the second is still due 33.3 ms from the
        // start.
        next += step;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace app
