/*
 * Parses the options, starts the host and runs it in a window, or headless when asked to or when
 * the window libraries do not load. Bad options exit with 2, a failed start with 1.
 */
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/Options.h"
#include "engine/Log.h"

#ifdef MG_HAVE_WINDOW
#include "app/Window.h"
#include "app/WindowSdlLibrary.h"
#endif

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << error << "\n" << app::Usage();
        return 2;
    }
#ifdef MG_HAVE_WINDOW
    // The window's libraries open while the game starts; a headless run never opens them.
    std::future<void> opening;
    if (!options->headless) opening = std::async(std::launch::async, [] { app::WindowSdl(); });
#endif
    app::Host host(*options);
    if (!host.Start()) return 1;
#ifdef MG_HAVE_WINDOW
    if (!options->headless) {
        // The future holds a task only when not headless, and waiting on an empty one is
        // undefined, so this stays inside the check.
        opening.wait();
        if (app::LoadWindowLibraries()) return app::RunWindow(host);
        engine::Log::Warning("no window: running headless");
    }
#else
    if (!options->headless) engine::Log::Info("built without a window: running headless");
#endif
    return host.RunHeadless();
}
