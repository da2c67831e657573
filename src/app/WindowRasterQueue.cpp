#include "app/WindowRasterQueue.h"

#include <algorithm>

namespace app {

int WindowRaster::Threads() {
    return std::clamp(SDL_GetCPUCount() / 2, 1, 2);
}

WindowRaster::Done WindowRaster::Draw(const Job& job) {
    Done done{job.path, job.size, nullptr, {}};
    SdlPtr<SDL_RWops> bytes(SDL_RWFromConstMem(job.text->data(), static_cast<int>(job.text->size())));
    if (bytes) done.surface.reset(IMG_LoadSizedSVG_RW(bytes.get(), job.size.first, job.size.second));
    // SDL keeps its error text per thread, so it is read here, on the thread that drew.
    if (!done.surface) done.error = SDL_GetError();
    return done;
}

}  // namespace app
