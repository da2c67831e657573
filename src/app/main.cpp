#include <iostream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/Options.h"
#include "engine/Log.h"

#ifdef MG_HAVE_WINDOW
#include "app/Window.h"
#endif

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << error << "\n" << app::Usage();
        return 2;
    }
    app::Host host(*options);
    if (!host.Start()) return 1;
#ifdef MG_HAVE_WINDOW
    if (!options->headless) return app::RunWindow(host);
#else
    if (!options->headless) engine::Log::Info("built without a window: running headless");
#endif
    return host.RunHeadless();
}
