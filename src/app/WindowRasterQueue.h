#pragma once

#include <memory>
#include <string>
#include <utility>

#include "app/WindowJobs.h"
#include "app/WindowSdl.h"

namespace app {

// Draws SVG pictures into surfaces on worker threads, so a large picture never holds up a frame.
// Only surfaces are made off the main thread; textures stay the renderer's, made by the caller
// from what Take hands back.
struct WindowRaster {
    using Size = std::pair<int, int>;
    struct Job {
        std::string path;
        std::shared_ptr<const std::string> text;
        Size size;
    };
    struct Done {
        std::string path;
        Size size;
        SdlPtr<SDL_Surface> surface;  // null when the picture could not be drawn
        std::string error;
    };
    static Done Draw(const Job& job);
    // Two leave the main thread and the mixer a core each on a four-core machine.
    static int Threads();
};

class WindowRasterQueue : public WindowJobs<WindowRaster::Job, WindowRaster::Done> {
public:
    WindowRasterQueue() : WindowJobs(&WindowRaster::Draw, WindowRaster::Threads()) {}
};

}  // namespace app
