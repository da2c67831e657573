// Drawing one frame of the game screen in the desktop window with the software renderer: a
// full board (63 pieces, three of them producers) open with its tiles, the orders strip above
// it and the top bar over it, with their pictures (SVG, drawn once per size and kept).
// Target: median under 4 ms for the drawing; showing the frame adds what the display server takes.
// A frame like the last draws nothing: the window still shows it; arg 2 moves a piece on every
// frame, and only what touches the piece, where it was and where it is, is drawn again; arg 3
// lets the game run a frame between the drawings, as an idle screen does.
#include <benchmark/benchmark.h>

#ifdef MG_HAVE_WINDOW

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/EngineReset.h"
#include "app/Host.h"
#include "app/Window.h"
#include "board/CheckerboardPanel.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "devserver/DevServer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "FullBoard.h"
#include "ui/CanvasMgr.h"

namespace {

void DrawBoardWithTopBar(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    // The same pixels on every machine; no display needed.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_VSYNC", "0", 1);  // the drawing, not the wait for the screen
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto dir = std::filesystem::temp_directory_path() / ("mergegame-draw-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        devserver::DevServer server;
        if (!server.Start(0, dir / "server.db", devserver::DevServer::DefaultFixtures())) {
            state.SkipWithError("the local game server did not start");
            return;
        }
        app::Options options;
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.serverUrl = "http://127.0.0.1:" + std::to_string(server.port());
        app::Host host(options);
        if (!host.Start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        // After the start, as the app opens it: the window sets the screen size the UI lays out to.
        app::Window window;
        if (!window.ok()) {
            state.SkipWithError("no window");
            return;
        }
        for (int frame = 0; frame < 60 * 60 && engine::Scenes::activeIndex() != 1; ++frame) host.loop().StepFixed();
        host.loop().RunFor(2);
        bench::FillTheBoard();
        std::string error;
        if (!game::OpenPanel("CheckerboardPanel", "", error)) state.SkipWithError(error.c_str());
        host.loop().RunFor(3);  // the wipe is over and the pieces have landed
        const game::CanvasMgr* canvas = game::GameMgr::getInstance()->canvasMgr;
        const auto* board = canvas ? dynamic_cast<game::CheckerboardPanel*>(canvas->GetPanel("CheckerboardPanel")) : nullptr;
        if (!board || board->Pieces.Count() != game::CheckerboardPanel::kCells) state.SkipWithError("the board is not full");
        // Texts and pictures cached, as once the screen has been up a moment: pictures are drawn
        // within a time budget per frame, so the first frames (some eighty here) only work through them.
        for (int frame = 0; frame < 240; ++frame) window.Draw();
        const bool show = state.range(0) == 1;
        engine::Node* pieces = board ? board->node()->Find("bg/PieceParent") : nullptr;
        engine::Node* moving = pieces && pieces->childCount() > 0 ? pieces->GetChild(0) : nullptr;
        if (state.range(0) == 2 && !moving) state.SkipWithError("no piece to move");
        float step = 4;
        for (auto _ : state) {
            if (state.range(0) == 2 && moving) {
                moving->SetAnchoredPosition(moving->anchoredPosition() + engine::Vec2{step, 0});
                step = -step;
            }
            if (state.range(0) == 3) {
                state.PauseTiming();
                host.loop().StepFixed();
                state.ResumeTiming();
            }
            show ? window.Draw() : window.Render();
        }
        host.Shutdown();
    }
    app::ResetEngineServices();
    game::ResetState();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// Arg 0: the drawing alone; arg 1: the whole frame, shown on the screen; arg 2: the drawing while
// a piece moves; arg 3: the drawing of an idle screen, the game's frames left out of the time.
BENCHMARK(DrawBoardWithTopBar)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

#endif

BENCHMARK_MAIN();
