#pragma once

#include <cstdint>
#include <unordered_map>

#include "app/WindowSdl.h"

namespace app {

// Rounded rects drawn once into textures of their exact pixel size. The software renderer
// copies an unscaled texture many times faster than it fills rects or triangles, and a
// placeholder keeps its colour and size from frame to frame.
class WindowShapeCache {
public:
    explicit WindowShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // An opaque rounded rect of that colour (0xRRGGBB), size and corner radius, in pixels;
    // null when SDL cannot make it.
    // Valid until EndFrame.
    SDL_Texture* Get(uint32_t rgb, int width, int height, int radius);
    // Starts over when too many sizes were asked for; true when it freed the textures.
    bool EndFrame();
    // The corner radius a shape of that size is drawn with.
    static int Radius(int width, int height, int radius);

private:
    SdlPtr<SDL_Texture> Make(uint32_t rgb, int width, int height, int radius) const;

    // Sizes change while a shape scales in or out; past this many the cache starts over at the frame's end.
    static constexpr size_t kMaxShapes = 512;

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, SdlPtr<SDL_Texture>> shapes_;
};

}  // namespace app
