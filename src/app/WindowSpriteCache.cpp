#include "app/WindowSpriteCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SafePath.h"
#include "engine/SvgHeader.h"

namespace app {
namespace {

constexpr int kMaxSide = 4096;

// The sprite's picture as the resource layer would find it: the name as given, else a PNG,
// else an SVG, so a PNG beside an SVG wins.
std::string FileOf(const std::string& sprite) {
    const auto base = engine::SafePath::Under(engine::Resources::Root(), std::filesystem::path(sprite));
    if (!base || sprite.empty()) return {};
    std::error_code ec;
    const auto ext = base->extension();
    if ((ext == ".png" || ext == ".svg") && std::filesystem::is_regular_file(*base, ec)) return base->string();
    for (const char* suffix : {".png", ".svg"}) {
        auto file = *base;
        file += suffix;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return {};
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

}  // namespace

const WindowSpriteCache::Picture& WindowSpriteCache::PictureOf(const std::string& sprite) {
    // The asset folder can change at run time, so names are resolved per folder.
    const std::string key = engine::Resources::Root().string() + '\n' + sprite;
    auto it = pictureOf_.find(key);
    if (it == pictureOf_.end()) {
        std::string file = FileOf(sprite);
        const bool svg = std::filesystem::path(file).extension() == ".svg";
        it = pictureOf_.emplace(key, Picture{std::move(file), svg}).first;
    }
    return it->second;
}

WindowSpriteCache::Result WindowSpriteCache::Get(const std::string& sprite, SDL_Point pixels) {
    const Picture& picture = PictureOf(sprite);
    if (picture.path.empty()) return {};
    if (!picture.svg) {
        SDL_Texture* texture = Png(picture.path);
        return {texture, texture != nullptr};
    }
    return SvgAt(picture.path, {std::clamp(pixels.x, 1, kMaxSide), std::clamp(pixels.y, 1, kMaxSide)});
}

SDL_Texture* WindowSpriteCache::Png(const std::string& path) {
    auto it = pngs_.find(path);
    if (it == pngs_.end()) {
        SdlPtr<SDL_Texture> texture(IMG_LoadTexture(renderer_, path.c_str()));
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        else engine::Log::Warning("window: cannot read sprite ", path, ": ", IMG_GetError(), "; drawing a placeholder");
        it = pngs_.emplace(path, std::move(texture)).first;
    }
    return it->second.get();
}

WindowSpriteCache::Result WindowSpriteCache::SvgAt(const std::string& path, Size size) {
    auto found = svgs_.find(path);
    if (found == svgs_.end()) {
        auto text = std::make_shared<std::string>(ReadAll(path));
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
        if (!svg.drawing) {
            svg.drawing = true;
            rasters_.Push({path, svg.text, size});
        }
        // Until it is drawn, the nearest size drawn so far stands in, stretched.
        int best = std::numeric_limits<int>::max();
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
        if (!oldestIn) break;
        drop(*oldestIn, oldest);
    }
    return freed;
}

}  // namespace app
