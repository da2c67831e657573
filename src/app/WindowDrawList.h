#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/WindowSdl.h"

namespace app {

// A frame's drawing as a list of SDL commands, run at the end of the frame. The pixels after
// the longest run of commands that the previous frame drew the same are kept in a texture, so
// a frame that differs from the last only late in the list (a counter, an animated hint) or
// not at all starts from those pixels and draws only the rest. A frame that differs from the
// last in a few commands anywhere (a piece moving over the board) keeps the last frame's pixels
// outside where those commands drew, then and now, and draws again only what touches that
// part. The commands hold everything that decides the pixels: what changes in the node tree
// changes the commands. Only the software renderer keeps pixels: a graphics card draws a frame
// faster than it reads one back. The software renderer draws into the window's own pixels,
// which stay as they were drawn, so a frame the same as the last draws nothing at all.
class WindowDrawList {
public:
    static constexpr SDL_Color kBars{0, 0, 0, 255};
    static constexpr SDL_Color kBackground{24, 24, 24, 255};  // the game area before anything is drawn on it

    explicit WindowDrawList(SDL_Renderer* renderer);

    void Clip(const SDL_Rect& clip);
    // An opaque colour is written without blending.
    void Fill(const SDL_FRect& rect, SDL_Color color);
    // The texture tinted by `mod` (colour and alpha).
    void Copy(SDL_Texture* texture, const SDL_Rect& dst, SDL_Color mod);
    // The `src` part of the texture.
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod);
    void Copy(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color mod);
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    // Draws this frame's commands into `area` (window pixels) over the plain game area, with
    // bars around it, then starts a new list. The list is all that draws into the window.
    void Run(const SDL_Rect& area);
    // A texture the commands named may have been freed and its address reused: nothing
    // recorded so far can stand for pixels any more.
    void Forget();

    // Commands drawn by the last Run; the rest came from the kept pixels.
    size_t drawnLastRun() const { return drawnLastRun_; }

private:
    struct Command {
        enum class Kind { Clip, Fill, Copy, CopyF, Geometry };
        Kind kind = Kind::Clip;
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};    // Clip, Copy
        SDL_Rect src{};     // Copy; empty for the whole texture
        SDL_FRect frect{};  // Fill, CopyF
        SDL_Color color{};
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // Geometry
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::optional<size_t> clip;  // the last clip command
        void Clear();
    };
    // The kept pixels: the game area after the first `commands` commands of the last frame.
    struct Snapshot {
        SdlPtr<SDL_Texture> texture;
        SDL_Rect area{};
        size_t commands = 0;
        bool valid = false;
    };

    // What the window holds: the whole last frame, drawn into `area` of a window `output` large.
    struct Shown {
        SDL_Rect area{};
        SDL_Point output{};
        bool valid = false;
    };

    static bool Same(const Frame& a, const Frame& b, size_t i);
    static SDL_Rect Bounds(const Frame& frame, const Command& c);
    size_t CommonPrefix() const;
    // Where this frame's pixels can differ from the last's: the bounds, then and now, of the
    // commands that differ from `from` on; empty when a clip changed, the lists differ in
    // length or the part is too large to be worth it.
    std::optional<SDL_Rect> Damage(const SDL_Rect& area, size_t from) const;
    // Whether the window still holds the last frame drawn into `area`.
    bool Shows(const SDL_Rect& area, SDL_Point output) const;
    // Writes `color` over `part` (null: the whole window) without blending.
    void Paint(const SDL_Rect* part, SDL_Color color) const;
    // Draws the frame over the kept whole last frame, again only inside `damage`; the kept
    // pixels around it are copied only when the window lost them.
    void RunDamaged(const SDL_Rect& area, const SDL_Rect& damage, bool shows);
    void Next();
    bool Restore(const SDL_Rect& area, size_t upTo);
    void Keep(const SDL_Rect& area, size_t commands);
    // Reads `part` of the window into the kept pixels.
    bool KeepPart(const SDL_Rect& part);
    bool PrepareSnapshot(const SDL_Rect& area);
    void Execute(const Frame& frame, const Command& c) const;

    SDL_Renderer* renderer_;
    bool keepsPixels_ = false;
    Frame now_, last_;
    Snapshot snapshot_;
    Shown shown_;
    size_t drawnLastRun_ = 0;
};

}  // namespace app
