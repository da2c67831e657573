#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/WindowRasterQueue.h"
#include "app/WindowSdl.h"
#include "engine/Resources.h"

namespace app {

// Textures of the sprites that have a picture under the asset folder or in a mounted bundle. A PNG is loaded once; an
// SVG is drawn by SDL2_image at the pixel size it is shown at, once per size, on a worker
// thread, so a screen full of new pictures never stalls a frame: until it is drawn, a sprite
// shows at the nearest size already drawn, or not yet. A texture no frame asked for in a while,
// or past the memory cap, is freed between frames only.
class WindowSpriteCache {
public:
    struct Result {
        SDL_Texture* texture = nullptr;  // null: nothing to draw this frame
        bool picture = false;            // false: the sprite has no readable picture (a placeholder)
    };

    explicit WindowSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // `pixels` is the size the sprite covers on the window. Valid until EndFrame.
    Result Get(const std::string& sprite, SDL_Point pixels);
    // Takes the pictures drawn since the last frame, and frees what no frame asked for in a
    // while; true when it freed any texture.
    bool EndFrame();
    // Waits for every picture asked for so far and takes it (a screenshot shows them all);
    // false when none was being drawn.
    bool WaitForPictures();
    // How many asks since the last ResetWaiting found their size not drawn yet (shown as
    // nothing or as another size): a frame with none shows every picture as it should.
    int waiting() const { return waiting_; }
    void ResetWaiting() { waiting_ = 0; }

    static constexpr long kKeepFrames = 600;
    static constexpr std::int64_t kMaxBytes = std::int64_t{128} << 20;

private:
    using Size = std::pair<int, int>;
    using Picture = engine::Resources::SpritePicture;
    struct Raster {
        SdlPtr<SDL_Texture> texture;
        std::int64_t bytes = 0;
        long usedFrame = 0;
    };
    struct Svg {
        std::shared_ptr<const std::string> text;  // null when unreadable
        std::map<Size, Raster> sizes;
        // One size at a time is drawn: a size that changes every frame (a zoom) asks for the
        // newest one once the last is done, not for each in between.
        bool drawing = false;
    };

    const Picture* PictureOf(const std::string& sprite);
    SDL_Texture* Png(const Picture& picture);
    Result SvgAt(const Picture& picture, Size size);
    bool TakeDrawn();
    bool Trim();

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, std::optional<Picture>> pictureOf_;  // root, mounts and name -> picture
    std::unordered_map<std::string, SdlPtr<SDL_Texture>> pngs_;
    std::unordered_map<std::string, Svg> svgs_;
    std::int64_t bytes_ = 0;
    long frame_ = 0;
    int waiting_ = 0;
    // Last, so its threads stop before what they report to goes.
    WindowRasterQueue rasters_;
};

}  // namespace app
