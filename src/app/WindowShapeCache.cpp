/*
 * Draws rounded rects pixel by pixel into textures and keeps them by colour, size and radius, so a
 * repeated request returns the same texture until EndFrame clears a full cache.
 */
#include "app/WindowShapeCache.h"

#include <algorithm>

namespace app {
namespace {

// Colour takes bits 40 to 63, width 28 to 39, height 16 to 27 and radius the low 16. A side of
// 4096 masks to 0, which stays distinct because Get refuses a side of 0.
uint64_t KeyOf(uint32_t rgb, int width, int height, int radius) {
    return (static_cast<uint64_t>(rgb) << 40) ^ (static_cast<uint64_t>(width & 0xfff) << 28) ^
           (static_cast<uint64_t>(height & 0xfff) << 16) ^ static_cast<uint64_t>(radius & 0xffff);
}

}  // namespace

SDL_Texture* WindowShapeCache::Get(uint32_t rgb, int width, int height, int radius) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
    // Clamping before the key is built lets equal shapes share a texture: at 20 by 10, radii 8 and
    // 50 both become 5.
    radius = Radius(width, height, radius);
    const uint64_t key = KeyOf(rgb, width, height, radius);
    if (const auto it = shapes_.find(key); it != shapes_.end()) return it->second.get();
    auto texture = Make(rgb, width, height, radius);
    SDL_Texture* raw = texture.get();
    // A failure is not stored, so the next request tries again.
    if (texture) shapes_.emplace(key, std::move(texture));
    return raw;
}

int WindowShapeCache::Radius(int width, int height, int radius) { return std::clamp(radius, 0, std::min(width, height) / 2); }

bool WindowShapeCache::EndFrame() {
    if (shapes_.size() < kMaxShapes) return false;
    shapes_.clear();
    return true;
}

SdlPtr<SDL_Texture> WindowShapeCache::Make(uint32_t rgb, int width, int height, int radius) const {
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    const uint32_t opaque = 0xff000000u | rgb;
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    const float r = static_cast<float>(radius);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance into a corner's quarter disc, from its centre; zero along the straight sides.
            const float dx = std::max({0.0f, r - (static_cast<float>(x) + 0.5f), (static_cast<float>(x) + 0.5f) - (static_cast<float>(width) - r)});
            const float dy = std::max({0.0f, r - (static_cast<float>(y) + 0.5f), (static_cast<float>(y) + 0.5f) - (static_cast<float>(height) - r)});
            // With radius 4, pixel (0,0) has dx = dy = 3.5 and 24.5 > 16, so it is clear; pixel
            // (1,1) gives 12.5 and is filled.
            pixels[y * pitch + x] = dx * dx + dy * dy <= r * r ? opaque : 0u;
        }
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace app
