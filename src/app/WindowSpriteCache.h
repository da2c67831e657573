#pragma once

#include <string>
#include <unordered_map>

#include "app/WindowSdl.h"

namespace app {

// Textures of the sprites that have a PNG under the asset folder, loaded on first use and
// kept; a sprite without one is remembered as such and drawn as a placeholder.
class WindowSpriteCache {
public:
    explicit WindowSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null when the sprite has no readable picture.
    SDL_Texture* Get(const std::string& sprite);

private:
    SdlPtr<SDL_Texture> Load(const std::string& file) const;

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SdlPtr<SDL_Texture>> byFile_;
    std::unordered_map<std::string, std::string> fileOf_;  // sprite name -> file, "" when none
};

}  // namespace app
