#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/WindowDrawList.h"
#include "app/WindowSdl.h"
#include "app/WindowShapeCache.h"
#include "app/WindowSpriteCache.h"
#include "app/WindowTextCache.h"
#include "engine/FontMetrics.h"
#include "engine/Math.h"
#include "engine/RichText.h"
#include "engine/TextLayout.h"

namespace engine {
class Camera;
class Graphic;
class Image;
class Node;
class Text;
class TouchBox;
class WorldImage;
}  // namespace engine

namespace app {

class WindowLetterbox;

// The sprites that `<sprite=N>` in a text shows, by index, as the game's text sprite sheet
// lists them; an index past the list (or a name without a picture) is a placeholder.
void SetInlineSpriteNames(std::vector<std::string> names);

// Draws the active UI of every root canvas: canvases by sorting order, then in tree order,
// as the pointer sees them. Shapes go through triangles, so rotated and scaled nodes draw
// as they are; masks clip to the bounding box of their rect.
class WindowRenderer {
public:
    // Four corners on the screen (engine pixels): bottom-left, top-left, top-right, bottom-right.
    struct Quad {
        engine::Vec2 bl, tl, tr, br;
        engine::Vec2 At(engine::Vec2 uv) const;
    };

    explicit WindowRenderer(SDL_Renderer* renderer);

    void Draw(const WindowLetterbox& box);
    // Waits for the pictures the frames so far asked for; false when none was being drawn.
    bool WaitForPictures() { return sprites_.WaitForPictures(); }
    // Whether the last frame showed every picture it asked for at its size.
    bool ShowedAllPictures() const { return sprites_.waiting() == 0; }
    // The sprites (or, for a bare touch box, node names) the last frame drew as placeholders,
    // once per shape, so tests can tell a missing picture without reading pixels.
    const std::vector<std::string>& placeholders() const { return placeholders_; }

private:
    struct Item {
        const engine::Graphic* graphic;
        int order;
        SDL_Rect clip;
    };

    // A picture or placeholder of the world, on the screen (engine pixels).
    struct WorldShape {
        std::string sprite;  // empty: a placeholder of a touch box, labelled with its node
        const engine::Node* node;
        Quad quad;
        float depth;   // along the camera's view
        float height;  // world y
    };

    // What of the world is drawn: an active picture, or the active touch box of an object that has none.
    struct WorldPart {
        const engine::WorldImage* image;
        const engine::TouchBox* box;
    };
    // Found again only when the tree changed, rather than by a walk through every node each frame.
    struct WorldParts {
        std::uint64_t treeVersion = ~std::uint64_t{0};
        std::vector<WorldPart> parts;
    };

    // The world (the town) through the main camera, under the UI: its pictures, and a
    // placeholder for each touch box of an object that has none.
    void DrawWorld();
    const WorldParts& FindWorldParts();
    static bool HasPicture(const engine::Node& node);
    WorldShape PictureShape(const engine::Camera& camera, const engine::WorldImage& image) const;
    WorldShape BoxShape(const engine::Camera& camera, const engine::TouchBox& box) const;
    void DrawWorldShape(const WorldShape& shape);
    void Collect(const engine::Node& node, int order, SDL_Rect clip, std::vector<Item>& out) const;
    SDL_Rect Bounds(const engine::Node& node) const;
    void DrawImage(const engine::Image& image, float alpha);
    void DrawPlaceholder(const engine::Image& image, const Quad& quad, const std::vector<engine::Vec2>& fan, engine::Color tint);
    void DrawLabel(const engine::Node& node, const std::string& label, engine::Color color);
    void DrawText(const engine::Text& text, float alpha);
    // `origin` is the line's left end on its baseline, in the text node's space.
    void DrawSpan(const engine::Text& text, const engine::RichText::Run& run, const engine::TextLayout::Span& span,
                  engine::Vec2 origin, float alpha);
    void DrawPiece(const engine::Text& text, const engine::RichText::Run& run, const engine::FontMetrics::Piece& piece, float left,
                   float width, float baseline, float alpha);
    void DrawInlineSprite(const engine::Node& node, const engine::RichText::Run& run, const engine::TextLayout::Span& span,
                          engine::Vec2 origin, float alpha);
    // A text texture (already in its colour) at `local` in the node's space.
    // snap: how far the text's letters moved onto the pixel grid, which its outline moves too.
    void DrawTexture(const engine::Node& node, const WindowTextCache::Entry& entry, engine::Rect local, float alpha, engine::Vec2 snap);
    bool AtOwnSize(const engine::Node& node, const WindowTextCache::Entry& entry, engine::Rect local, SDL_FRect& window) const;
    engine::Vec2 SnapOffset(const engine::Node& node, const WindowTextCache::Entry& entry, engine::Rect local) const;
    void DrawFan(SDL_Texture* texture, const Quad& quad, const std::vector<engine::Vec2>& fan, engine::Color color);
    // The quad's side lengths in window pixels: the size a picture is drawn at.
    SDL_Point PixelSize(const Quad& quad) const;
    // The quad's window rect when it is upright (no rotation or mirroring); false otherwise.
    bool WindowRectOf(const Quad& quad, SDL_FRect& out) const;
    bool Offscreen(const Quad& quad) const;
    void DrawRect(SDL_Texture* texture, const SDL_FRect& rect, engine::Color color);
    void DrawRoundedRect(const Quad& quad, engine::Vec2 size, float radius, engine::Color color);
    // A shape texture of `color` (its alpha the tint) at its own size.
    void CopyShape(SDL_Texture* shape, const SDL_Rect& dst, int radius, SDL_Color color);

    SDL_Renderer* renderer_;
    WindowSpriteCache sprites_;
    WindowTextCache texts_;
    WindowShapeCache shapes_;
    WindowDrawList list_;
    WorldParts world_;
    const WindowLetterbox* box_ = nullptr;
    std::vector<std::string> placeholders_;
};

}  // namespace app
