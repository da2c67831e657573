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

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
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
        std::string text = ReadAll(path);
        // Without a root size the picture has no aspect to draw at: SDL2_image would give an empty surface.
        if (!engine::SvgHeader::Size(text)) {
            engine::Log::Warning("window: sprite ", path, " is not a readable SVG with a size; drawing a placeholder");
            text.clear();
        }
        found = svgs_.emplace(path, Svg{std::move(text), {}}).first;
    }
    Svg& svg = found->second;
    if (svg.text.empty()) return {};
    auto it = svg.sizes.find(size);
    if (it == svg.sizes.end() && spent_ < kBudgetSeconds) {
        const Uint64 start = SDL_GetPerformanceCounter();
        Raster raster{Rasterise(path, svg.text, size), std::int64_t{4} * size.first * size.second, frame_};
        spent_ += Seconds(start, SDL_GetPerformanceCounter());
        if (!raster.texture) {
            svg.text.clear();  // a broken file is reported once and then drawn as a placeholder
            return {};
        }
        bytes_ += raster.bytes;
        it = svg.sizes.emplace(size, std::move(raster)).first;
    }
    if (it == svg.sizes.end()) {
        // Out of time this frame: the nearest size drawn so far stands in, stretched.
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

SdlPtr<SDL_Texture> WindowSpriteCache::Rasterise(const std::string& path, const std::string& text, Size size) const {
    SdlPtr<SDL_RWops> bytes(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
    SdlPtr<SDL_Surface> surface(bytes ? IMG_LoadSizedSVG_RW(bytes.get(), size.first, size.second) : nullptr);
    SdlPtr<SDL_Texture> texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
    if (!texture) {
        engine::Log::Warning("window: cannot draw sprite ", path, ": ", IMG_GetError(), "; drawing a placeholder");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

bool WindowSpriteCache::EndFrame() {
    ++frame_;
    spent_ = 0;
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
