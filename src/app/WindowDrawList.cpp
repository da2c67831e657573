/*
 * Records a frame as a list of commands and, when the list is run, draws as little of it as the
 * previous frame allows. The recording calls append to now_; Run compares it with last_, draws,
 * and swaps the two for the next recording. Depending on what changed, Run draws nothing, redraws
 * one damaged rectangle, continues from kept pixels, or draws the whole list. The kept pixels live
 * in snapshot_, which stands for the first snapshot_.commands commands over one area. They are
 * made only on a software renderer; elsewhere each run draws everything.
 */
#include "app/WindowDrawList.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Floats are compared exactly, so the smallest move counts as a change and gets redrawn.
bool Equal(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Equal(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Equal(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Equal(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool Equal(const SDL_Vertex& a, const SDL_Vertex& b) {
    return Equal(a.position, b.position) && Equal(a.color, b.color) && Equal(a.tex_coord, b.tex_coord);
}

// Returns an all-zero rect when the two don't overlap, so callers can test the width and height
// without meeting negative sizes.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{};
    return out;
}

// Whole pixels around a rect, with one more on each side for the rounding of an edge.
SDL_Rect Covering(float x0, float y0, float x1, float y1) {
    // An edge pair of 10.2 and 20.5 gives 9 and 22, a width of 13.
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int top = static_cast<int>(std::floor(y0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1;
    const int bottom = static_cast<int>(std::ceil(y1)) + 1;
    return SDL_Rect{left, top, right - left, bottom - top};
}

// A damaged part larger than this share of the area is drawn whole: the copies around it
// would cost about what drawing it saves.
constexpr int kDamageShare = 2;

}  // namespace

WindowDrawList::WindowDrawList(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    keepsPixels_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// clip is an index into commands, so it has to go when they do; a stale one would make Clip read
// past the end.
void WindowDrawList::Frame::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    clip.reset();
}

void WindowDrawList::Clip(const SDL_Rect& clip) {
    // Consecutive items mostly share their clip; only changes matter.
    if (now_.clip && Equal(now_.commands[*now_.clip].rect, clip)) return;
    // Taken before the push, so it is the index the new command lands on.
    now_.clip = now_.commands.size();
    Command c;
    c.kind = Command::Kind::Clip;
    c.rect = clip;
    now_.commands.push_back(c);
}

void WindowDrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    Command c;
    c.kind = Command::Kind::Fill;
    c.frect = rect;
    c.color = color;
    now_.commands.push_back(c);
}

// The empty source rect stands for the whole texture; Execute passes null to SDL for it.
void WindowDrawList::Copy(SDL_Texture* texture, const SDL_Rect& dst, SDL_Color mod) { Copy(texture, SDL_Rect{}, dst, mod); }

void WindowDrawList::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color mod) {
    Command c;
    c.kind = Command::Kind::Copy;
    c.texture = texture;
    c.src = src;
    c.rect = dst;
    c.color = mod;
    now_.commands.push_back(c);
}

void WindowDrawList::Copy(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color mod) {
    Command c;
    c.kind = Command::Kind::CopyF;
    c.texture = texture;
    c.frect = dst;
    c.color = mod;
    now_.commands.push_back(c);
}

// Appends to arrays shared by the frame and stores offsets, which stay right when the arrays grow
// and move. The indices stay relative to the command's own first vertex: after a first quad of 4
// vertices and 6 indices, a second starts at vertex 4 and index 6 but still counts from 0.
void WindowDrawList::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    Command c;
    c.kind = Command::Kind::Geometry;
    c.texture = texture;
    c.firstVertex = now_.vertices.size();
    c.vertexCount = vertices.size();
    c.firstIndex = now_.indices.size();
    c.indexCount = indices.size();
    now_.vertices.insert(now_.vertices.end(), vertices.begin(), vertices.end());
    now_.indices.insert(now_.indices.end(), indices.begin(), indices.end());
    now_.commands.push_back(c);
}

// Geometry is compared by its values, not its offsets, so it still matches after shifting within
// the arrays. Textures are compared by pointer: new contents in the same texture don't show up as
// a change here. The index must be valid in both frames.
bool WindowDrawList::Same(const Frame& a, const Frame& b, size_t i) {
    const Command& x = a.commands[i];
    const Command& y = b.commands[i];
    if (x.kind != y.kind || x.texture != y.texture || !Equal(x.rect, y.rect) || !Equal(x.src, y.src) || !Equal(x.frect, y.frect) || !Equal(x.color, y.color))
        return false;
    if (x.kind != Command::Kind::Geometry) return true;
    if (x.vertexCount != y.vertexCount || x.indexCount != y.indexCount) return false;
    return std::equal(a.vertices.begin() + static_cast<long>(x.firstVertex), a.vertices.begin() + static_cast<long>(x.firstVertex + x.vertexCount),
                      b.vertices.begin() + static_cast<long>(y.firstVertex),
                      [](const SDL_Vertex& p, const SDL_Vertex& q) { return Equal(p, q); }) &&
           std::equal(a.indices.begin() + static_cast<long>(x.firstIndex), a.indices.begin() + static_cast<long>(x.firstIndex + x.indexCount),
                      b.indices.begin() + static_cast<long>(y.firstIndex));
}

// With 10 commands now, 12 before and the first difference at index 7, this is 7: commands 0 to 6
// can be taken from kept pixels.
size_t WindowDrawList::CommonPrefix() const {
    const size_t n = std::min(now_.commands.size(), last_.commands.size());
    size_t i = 0;
    while (i < n && Same(now_, last_, i)) ++i;
    return i;
}

// The pixels a command may touch, with the clip in force left out, so the result can be too large
// but not too small.
SDL_Rect WindowDrawList::Bounds(const Frame& frame, const Command& c) {
    switch (c.kind) {
        case Command::Kind::Clip:
        case Command::Kind::Copy: return c.rect;
        case Command::Kind::Fill:
        case Command::Kind::CopyF: return Covering(c.frect.x, c.frect.y, c.frect.x + c.frect.w, c.frect.y + c.frect.h);
        case Command::Kind::Geometry: {
            if (c.vertexCount == 0) return SDL_Rect{};
            const SDL_FPoint first = frame.vertices[c.firstVertex].position;
            float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
            for (size_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
                const SDL_FPoint p = frame.vertices[v].position;
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
            return Covering(x0, y0, x1, y1);
        }
    }
    return SDL_Rect{};
}

// One rectangle around everything that differs from index from on, cut to the area. No value means
// the frame can't be patched this way; an empty rect means the changes lie outside the area.
std::optional<SDL_Rect> WindowDrawList::Damage(const SDL_Rect& area, size_t from) const {
    // Commands are paired by index, which a different count would throw off.
    if (now_.commands.size() != last_.commands.size()) return std::nullopt;
    SDL_Rect damage{};
    for (size_t i = from; i < now_.commands.size(); ++i) {
        if (Same(now_, last_, i)) continue;
        // A clip decides the pixels of every command after it.
        if (now_.commands[i].kind == Command::Kind::Clip || last_.commands[i].kind == Command::Kind::Clip) return std::nullopt;
        // Both the old and the new place count: an item that moved must be wiped where it was and
        // drawn where it is.
        for (const SDL_Rect& part : {Bounds(now_, now_.commands[i]), Bounds(last_, last_.commands[i])})
            if (part.w > 0 && part.h > 0) SDL_UnionRect(&damage, &part, &damage);
    }
    damage = Intersection(damage, area);
    // In a 540 by 960 area (518400 pixels), a 200 by 300 part passes with 120000 after doubling,
    // while 300 by 900 gives 540000 and is refused.
    if (static_cast<long>(damage.w) * damage.h * kDamageShare > static_cast<long>(area.w) * area.h) return std::nullopt;
    return damage;
}

// Needs a snapshot of the whole previous frame. When shows is true the window still holds that
// frame, so nothing around the damage is copied back.
void WindowDrawList::RunDamaged(const SDL_Rect& area, const SDL_Rect& damage, bool shows) {
    SDL_RenderSetClipRect(renderer_, &area);
    drawnLastRun_ = 0;
    if (damage.w <= 0 || damage.h <= 0) {  // what changed drew nothing inside the area
        if (!shows) SDL_RenderCopy(renderer_, snapshot_.texture.get(), nullptr, &area);
        return;
    }
    // The kept pixels around the damage, as bands above, below, left and right of it, unless
    // the window still holds them; inside it the plain game area the commands start from.
    const SDL_Rect bands[] = {
        {area.x, area.y, area.w, damage.y - area.y},
        {area.x, damage.y + damage.h, area.w, area.y + area.h - damage.y - damage.h},
        {area.x, damage.y, damage.x - area.x, damage.h},
        {damage.x + damage.w, damage.y, area.x + area.w - damage.x - damage.w, damage.h},
    };
    // For an area of 100 by 100 at the origin and damage of 40 by 10 at (20, 30), the bands are
    // 100x30, 100x60, 20x10 and 40x10. With the damage they cover the area once, without overlap.
    for (const SDL_Rect& band : bands) {
        if (shows || band.w <= 0 || band.h <= 0) continue;
        const SDL_Rect src{band.x - area.x, band.y - area.y, band.w, band.h};
        SDL_RenderCopy(renderer_, snapshot_.texture.get(), &src, &band);
    }
    Paint(&damage, kBackground);
    bool open = true;  // the clip in force leaves some of the damage to draw on
    SDL_RenderSetClipRect(renderer_, &damage);
    // Unchanged commands are replayed as well, since they may lie under or over the changed ones.
    // Each clip is narrowed to the damage; otherwise translucent items would blend a second time
    // onto pixels that are already finished.
    for (const Command& c : now_.commands) {
        if (c.kind == Command::Kind::Clip) {
            const SDL_Rect clip = Intersection(c.rect, damage);
            open = clip.w > 0 && clip.h > 0;
            if (open) SDL_RenderSetClipRect(renderer_, &clip);
            continue;
        }
        if (!open) continue;
        const SDL_Rect bounds = Bounds(now_, c);
        if (!SDL_HasIntersection(&bounds, &damage)) continue;
        Execute(now_, c);
        ++drawnLastRun_;
    }
    // Brings the snapshot up to this frame by reading back just the damage. If that read fails,
    // the snapshot no longer matches and is dropped.
    snapshot_.valid = KeepPart(damage);
}

bool WindowDrawList::Shows(const SDL_Rect& area, SDL_Point output) const {
    return shown_.valid && Equal(shown_.area, area) && shown_.output.x == output.x && shown_.output.y == output.y;
}

// Replaces pixels without blending; a null part means the whole target. It leaves the clip set to
// the part, and Run relies on that to hold commands recorded before the first Clip inside the
// area.
void WindowDrawList::Paint(const SDL_Rect* part, SDL_Color color) const {
    SDL_RenderSetClipRect(renderer_, part);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (part) SDL_RenderFillRect(renderer_, part);
    else SDL_RenderClear(renderer_);
}

// The swap lets the older frame's storage be reused for the next recording.
void WindowDrawList::Next() {
    std::swap(now_, last_);
    now_.Clear();
}

void WindowDrawList::Run(const SDL_Rect& area) {
    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
    // Only the software renderer draws into pixels that stay; a new window size brings new ones.
    const bool shows = keepsPixels_ && Shows(area, output);
    // Updated after Shows has compared against the previous values; the other order would make
    // every frame look already shown.
    shown_ = {area, output, keepsPixels_};
    const size_t prefix = CommonPrefix();
    if (shows && prefix == now_.commands.size() && prefix == last_.commands.size()) {
        // What was drawn the same twice running is likely to stay: the window's pixels are kept
        // once, for a later frame that changes a part to draw over.
        const bool kept = snapshot_.valid && snapshot_.commands == prefix && Equal(snapshot_.area, area);
        if (!kept) Keep(area, prefix);
        drawnLastRun_ = 0;
        return Next();
    }
    // Nothing is drawn outside the area, so the bars stay while the window shows a frame.
    if (!shows) Paint(nullptr, kBars);
    const std::optional<SDL_Rect> damage = keepsPixels_ && prefix < now_.commands.size() ? Damage(area, prefix) : std::nullopt;
    // Patching needs pixels of the complete previous frame; a snapshot that stops partway lacks
    // the commands after it.
    if (damage && snapshot_.valid && snapshot_.commands == last_.commands.size() && Equal(snapshot_.area, area)) {
        RunDamaged(area, *damage, shows);
        snapshot_.commands = now_.commands.size();
        return Next();
    }
    // The kept pixels stand for this frame's start only while the commands before them are unchanged.
    const bool restored = snapshot_.valid && snapshot_.commands <= prefix && Restore(area, snapshot_.commands);
    const size_t start = restored ? snapshot_.commands : 0;
    if (restored) {
        // The clip in force where the kept pixels end.
        for (size_t i = start; i-- > 0;)
            if (now_.commands[i].kind == Command::Kind::Clip) {
                Execute(now_, now_.commands[i]);
                break;
            }
    } else {
        snapshot_.valid = false;
        Paint(&area, kBackground);
    }
    // What was drawn the same twice running is likely to stay: keep the pixels up to there;
    // or, when only a small part changed, the whole frame, for the next to draw over.
    const bool keep = keepsPixels_ && prefix > start && !damage;
    for (size_t i = start; i < now_.commands.size(); ++i) {
        // Kept before command prefix runs, so the pixels contain exactly the commands ahead of it.
        // When the prefix is the whole list the loop never gets there, and the check after it does
        // the keeping.
        if (keep && i == prefix) Keep(area, prefix);
        Execute(now_, now_.commands[i]);
    }
    if ((keep && prefix == now_.commands.size()) || damage) Keep(area, now_.commands.size());
    drawnLastRun_ = now_.commands.size() - start;
    Next();
}

// With no previous commands and no snapshot, the next Run finds nothing to reuse and draws its
// whole list.
void WindowDrawList::Forget() {
    last_.Clear();
    snapshot_.valid = false;
}

bool WindowDrawList::Restore(const SDL_Rect& area, size_t upTo) {
    // A snapshot of zero commands is just the background, which Run paints itself.
    if (!Equal(snapshot_.area, area) || upTo == 0) return false;
    SDL_RenderSetClipRect(renderer_, &area);
    return SDL_RenderCopy(renderer_, snapshot_.texture.get(), nullptr, &area) == 0;
}

bool WindowDrawList::PrepareSnapshot(const SDL_Rect& area) {
    // The area changes only together with a new texture, so a match means the size fits. After a
    // failed creation the texture is null and the next call tries again.
    if (snapshot_.texture && Equal(snapshot_.area, area)) return true;
    // The window's own format, so keeping and restoring are plain row copies.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    snapshot_.texture.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, area.w, area.h));
    if (!snapshot_.texture) return false;
    SDL_SetTextureBlendMode(snapshot_.texture.get(), SDL_BLENDMODE_NONE);
    snapshot_.area = area;
    return true;
}

void WindowDrawList::Keep(const SDL_Rect& area, size_t commands) {
    // Invalid until the read succeeds, so an early return can't leave old pixels marked as usable.
    snapshot_.valid = false;
    if (area.w <= 0 || area.h <= 0 || !PrepareSnapshot(area)) return;
    snapshot_.commands = commands;
    snapshot_.valid = KeepPart(area);
}

// The part is in window coordinates and must lie inside snapshot_.area: with the area at (100, 0),
// a part at (120, 30) goes to (20, 30) in the texture. An empty part succeeds, as there is nothing
// to copy.
bool WindowDrawList::KeepPart(const SDL_Rect& part) {
    if (part.w <= 0 || part.h <= 0) return true;
    Uint32 textureFormat = 0;
    SDL_QueryTexture(snapshot_.texture.get(), &textureFormat, nullptr, nullptr, nullptr);
    const SDL_Rect inTexture{part.x - snapshot_.area.x, part.y - snapshot_.area.y, part.w, part.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(snapshot_.texture.get(), &inTexture, &pixels, &pitch) != 0) return false;
    // Reads straight into the locked texture memory; the unlock follows whether or not the read
    // worked.
    const bool read = SDL_RenderReadPixels(renderer_, &part, textureFormat, pixels, pitch) == 0;
    SDL_UnlockTexture(snapshot_.texture.get());
    return read;
}

void WindowDrawList::Execute(const Frame& frame, const Command& c) const {
    switch (c.kind) {
        case Command::Kind::Clip: SDL_RenderSetClipRect(renderer_, &c.rect); return;
        case Command::Kind::Fill:
            // An opaque fill needs no blending, which the software renderer does per pixel.
            SDL_SetRenderDrawBlendMode(renderer_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(renderer_, &c.frect);
            return;
        case Command::Kind::Copy:
        case Command::Kind::CopyF:
            // Color and alpha mods stay on a texture after a copy, so they are set each time, or
            // one item's tint would carry over to the next.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (c.kind == Command::Kind::Copy) SDL_RenderCopy(renderer_, c.texture, c.src.w > 0 ? &c.src : nullptr, &c.rect);
            else SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.frect);
            return;
        case Command::Kind::Geometry:
            SDL_RenderGeometry(renderer_, c.texture, frame.vertices.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                               frame.indices.data() + c.firstIndex, static_cast<int>(c.indexCount));
            return;
    }
}

}  // namespace app
