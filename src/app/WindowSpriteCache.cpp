#include "app/WindowSpriteCache.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SafePath.h"

namespace app {
namespace {

// The sprite's PNG as the resource layer would find it: the name as given, else with ".png".
std::string FileOf(const std::string& sprite) {
    const auto base = engine::SafePath::Under(engine::Resources::Root(), std::filesystem::path(sprite));
    if (!base || sprite.empty()) return {};
    std::error_code ec;
    if (base->extension() == ".png" && std::filesystem::is_regular_file(*base, ec)) return base->string();
    auto png = *base;
    png += ".png";
    return std::filesystem::is_regular_file(png, ec) ? png.string() : std::string();
}

}  // namespace

SDL_Texture* WindowSpriteCache::Get(const std::string& sprite) {
    // The asset folder can change at run time, so names are resolved per folder.
    const std::string key = engine::Resources::Root().string() + '\n' + sprite;
    auto name = fileOf_.find(key);
    if (name == fileOf_.end()) name = fileOf_.emplace(key, FileOf(sprite)).first;
    const std::string& file = name->second;
    if (file.empty()) return nullptr;
    auto it = byFile_.find(file);
    if (it == byFile_.end()) it = byFile_.emplace(file, Load(file)).first;
    return it->second.get();
}

SdlPtr<SDL_Texture> WindowSpriteCache::Load(const std::string& file) const {
    SdlPtr<SDL_Texture> texture(IMG_LoadTexture(renderer_, file.c_str()));
    if (!texture) {
        engine::Log::Warning("window: cannot read sprite ", file, ": ", IMG_GetError(), "; drawing a placeholder");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace app
