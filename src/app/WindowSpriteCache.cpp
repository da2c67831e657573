#include "app/WindowSpriteCache.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SvgHeader.h"

namespace app {
namespace {

// SVG sides are clamped to 1..kMaxSide; at the top, one raster counts as 4 * 4096 * 4096 bytes =
// 64 MiB, half of kMaxBytes.
constexpr int kMaxSide = 4096;

}  // namespace

const WindowSpriteCache::Picture* WindowSpriteCache::PictureOf(const std::string& sprite) {
    // The asset folder can change at run time and bundles can be mounted, so names are resolved
    // per folder and per mount.
    const std::string key = engine::Resources::Root().string() + '\n' + std::to_string(engine::Resources::SpriteMounts()) +
                            '\n' + sprite;
    auto it = pictureOf_.find(key);
    // A name without a picture is stored as an empty optional, so FindSprite runs once per key for
    // misses too.
    if (it == pictureOf_.end()) it = pictureOf_.emplace(key, engine::Resources::FindSprite(sprite)).first;
    return it->second ? &*it->second : nullptr;
}

WindowSpriteCache::Result WindowSpriteCache::Get(const std::string& sprite, SDL_Point pixels) {
    const Picture* picture = sprite.empty() ? nullptr : PictureOf(sprite);
    if (!picture) return {};
    if (!picture->svg) {
        SDL_Texture* texture = Png(*picture);
        return {texture, texture != nullptr};
    }
    return SvgAt(*picture, {std::clamp(pixels.x, 1, kMaxSide), std::clamp(pixels.y, 1, kMaxSide)});
}

SDL_Texture* WindowSpriteCache::Png(const Picture& picture) {
    auto it = pngs_.find(picture.id);
    if (it == pngs_.end()) {
        const auto bytes = engine::Resources::ReadSprite(picture);
        // SDL_RWFromConstMem reads the buffer in place, so bytes has to outlive the load; the
        // final 1 in IMG_LoadTexture_RW makes it close the stream.
        SDL_RWops* in = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
        SdlPtr<SDL_Texture> texture(in ? IMG_LoadTexture_RW(renderer_, in, 1) : nullptr);
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        else engine::Log::Warning("window: cannot read sprite ", picture.id, ": ", IMG_GetError(), "; drawing a placeholder");
        // A failed load is stored as null, so the file is neither read nor reported again.
        it = pngs_.emplace(picture.id, std::move(texture)).first;
    }
    return it->second.get();
}

WindowSpriteCache::Result WindowSpriteCache::SvgAt(const Picture& picture, Size size) {
    const std::string& path = picture.id;
    auto found = svgs_.find(path);
    if (found == svgs_.end()) {
        auto text = std::make_shared<std::string>(engine::Resources::ReadSprite(picture).value_or(""));
        // Without a root size the picture has no aspect to draw at: SDL2_image would give an empty surface.
        if (!engine::SvgHeader::Size(*text)) {
            engine::Log::Warning("window: sprite ", path, " is not a readable SVG with a size; drawing a placeholder");
            text.reset();
        }
        found = svgs_.emplace(path, Svg{std::move(text), {}}).first;
    }
    Svg& svg = found->second;
    if (!svg.text) return {};
    auto it = svg.sizes.find(size);
    if (it == svg.sizes.end()) {
        ++waiting_;
        // While another size of this SVG is being drawn nothing is pushed; a later Get does it if
        // the size is still wanted.
        if (!svg.drawing) {
            svg.drawing = true;
            rasters_.Push({path, svg.text, size});
        }
        // Until it is drawn, the nearest size drawn so far stands in, stretched.
        int best = std::numeric_limits<int>::max();
        // Distance is the difference in width plus that in height: for 100x100, a 90x100 raster
        // (10) beats a 128x128 one (56).
        for (auto at = svg.sizes.begin(); at != svg.sizes.end(); ++at) {
            const int d = std::abs(at->first.first - size.first) + std::abs(at->first.second - size.second);
            if (d < best) best = d, it = at;
        }
        if (it == svg.sizes.end()) return {nullptr, true};
    }
    it->second.usedFrame = frame_;
    return {it->second.texture.get(), true};
}

bool WindowSpriteCache::TakeDrawn() {
    std::vector<WindowRaster::Done> drawn = rasters_.Take();
    for (WindowRaster::Done& done : drawn) {
        auto found = svgs_.find(done.path);
        if (found == svgs_.end()) continue;
        Svg& svg = found->second;
        svg.drawing = false;
        SdlPtr<SDL_Texture> texture(done.surface ? SDL_CreateTextureFromSurface(renderer_, done.surface.get()) : nullptr);
        if (!texture) {
            engine::Log::Warning("window: cannot draw sprite ", done.path, ": ", done.surface ? SDL_GetError() : done.error.c_str(),
                                 "; drawing a placeholder");
            svg.text.reset();  // a broken file is reported once and then drawn as a placeholder
            continue;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        const std::int64_t bytes = std::int64_t{4} * done.size.first * done.size.second;
        auto [at, added] = svg.sizes.try_emplace(done.size);
        // When the size was there already, its old bytes leave the total before the new ones are
        // added.
        if (!added) bytes_ -= at->second.bytes;
        at->second = Raster{std::move(texture), bytes, frame_};
        bytes_ += bytes;
    }
    return !drawn.empty();
}

bool WindowSpriteCache::WaitForPictures() {
    rasters_.WaitIdle();
    return TakeDrawn();
}

bool WindowSpriteCache::EndFrame() {
    // The counter moves first: what the last frame showed now carries frame_ - 1 and what
    // TakeDrawn adds carries frame_, and the cap in Trim spares both.
    ++frame_;
    TakeDrawn();
    return Trim();
}

bool WindowSpriteCache::Trim() {
    bool freed = false;
    auto drop = [&](std::map<Size, Raster>& sizes, std::map<Size, Raster>::iterator it) {
        bytes_ -= it->second.bytes;
        freed = true;
        return sizes.erase(it);
    };
    // With kKeepFrames at 600, a size last used in frame 100 goes when frame_ reaches 701.
    for (auto& [path, svg] : svgs_)
        for (auto it = svg.sizes.begin(); it != svg.sizes.end();)
            it = frame_ - it->second.usedFrame > kKeepFrames ? drop(svg.sizes, it) : std::next(it);
    // Past the cap, the least recently shown go first; what the last frame showed stays.
    while (bytes_ > kMaxBytes) {
        std::map<Size, Raster>* oldestIn = nullptr;
        std::map<Size, Raster>::iterator oldest;
        for (auto& [path, svg] : svgs_)
            for (auto it = svg.sizes.begin(); it != svg.sizes.end(); ++it)
                if (it->second.usedFrame < frame_ - 1 && (!oldestIn || it->second.usedFrame < oldest->second.usedFrame))
                    oldestIn = &svg.sizes, oldest = it;
        // What is left was shown in the last frame or has just arrived, so the total may stay
        // above the cap.
        if (!oldestIn) break;
        drop(*oldestIn, oldest);
    }
    return freed;
}

}  // namespace app
