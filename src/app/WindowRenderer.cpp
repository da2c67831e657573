/*
 * Draws one frame into the letterboxed game area: the world's pictures first, then the canvas
 * graphics over them in sorting order. Positions are worked out as quads in the engine's screen
 * pixels and turned into window pixels through box_, which Draw sets before anything else. Drawing
 * calls are recorded in list_ and run together at the end of Draw. Sprites, texts and rounded
 * shapes come as textures from three caches, which end their frame only after the list has run. A
 * sprite without a picture becomes a coloured shape, and its name is noted in placeholders_ for
 * that frame.
 */
#include "app/WindowRenderer.h"

#include <algorithm>
#include <limits>
#include <cmath>

#include "app/WindowLetterbox.h"
#include "app/WindowPlaceholder.h"
#include "app/WindowShapes.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Clipper.h"
#include "engine/FontMetrics.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/TextSprites.h"
#include "engine/TouchBox.h"
#include "engine/World.h"
#include "engine/WorldImage.h"

namespace app {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr float kCornerShare = 0.18f;     // placeholder corner radius, of the shorter side
constexpr float kLabelHeightShare = 0.3f;
constexpr float kLabelMaxPixels = 24;
constexpr float kLabelMinPixels = 7;
constexpr SDL_Color kUntinted{255, 255, 255, 255};
constexpr int kThinPixels = 3;  // a texture thinner than this is drawn as triangles

// One list for the whole process, shared by all renderers; SetInlineSpriteNames replaces it as a
// whole.
std::vector<std::string>& InlineSpriteNames() {
    static std::vector<std::string> names;
    return names;
}


// NaN becomes 0 before the conversion, as rounding it to an integer has no useful result. Values
// round rather than truncate: 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround((std::isnan(v) ? 0.0f : engine::Clamp01(v)) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Alpha is dropped because texts and shapes are asked for by their opaque colour; transparency is
// applied when the texture is copied, so a fade needs no new texture for each step.
uint32_t RgbOf(SDL_Color c) { return (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b; }

Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Corner names follow the node's own space, not the screen: on a mirrored node bl can land to the
// right of br. Code that needs an upright rect has to test for that, as WindowRectOf does.
WindowRenderer::Quad QuadOf(const engine::Node& node, Rect r) {
    auto at = [&](float x, float y) { return node.TransformPoint({x, y, 0}).xy(); };
    return {at(r.x, r.y), at(r.x, r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.y)};
}

// The rect as a skeleton's pose puts it: scaled and turned about its centre, then moved.
WindowRenderer::Quad QuadOf(const engine::Node& node, Rect r, const engine::SkeletonData::Pose& pose) {
    // The default pose leaves the corners where they are, so the plain version gives the same quad
    // without the trigonometry.
    if (pose == engine::SkeletonData::Pose{}) return QuadOf(node, r);
    const Vec2 c = r.center();
    // With rotation 90 and scale 2, cs is 0 and sn is 2: a corner 10 to the right of the centre
    // lands 20 above it, before the pose's offset is added.
    const float turn = pose.rotation * engine::kDeg2Rad, cs = std::cos(turn) * pose.scale, sn = std::sin(turn) * pose.scale;
    auto at = [&](float x, float y) {
        const Vec2 d{x - c.x, y - c.y};
        const Vec2 p = c + pose.offset + Vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
        return node.TransformPoint({p.x, p.y, 0}).xy();
    };
    return {at(r.x, r.y), at(r.x, r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.y)};
}

// Screen pixels per unit of the node's space, upwards.
float PixelScale(const engine::Node& node) {
    // Only the vertical axis is measured, yet the text code divides widths by it as well, so on a
    // node scaled unevenly the height sets the size of the glyphs.
    return (node.TransformPoint({0, 1, 0}) - node.TransformPoint({0, 0, 0})).Length();
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect{0, 0, 0, 0};
}

// The texture's part of the quad when the sprite keeps its aspect inside the rect.
WindowRenderer::Quad Fit(const WindowRenderer::Quad& q, SDL_Texture* texture, Vec2 rectSize) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // A texture or rect without area would divide by zero below, so the whole quad is kept.
    if (w <= 0 || h <= 0 || !(rectSize.x > 0 && rectSize.y > 0)) return q;
    // A 200 x 100 texture in a square rect has sprite = 2 and rect = 1, so fw is 1 and fh is 0.5:
    // it fills the full width and the middle half of the height, from v 0.25 to 0.75.
    const float sprite = static_cast<float>(w) / static_cast<float>(h), rect = rectSize.x / rectSize.y;
    const float fw = rect > sprite ? sprite / rect : 1, fh = rect > sprite ? 1 : rect / sprite;
    const float u0 = (1 - fw) * 0.5f, v0 = (1 - fh) * 0.5f;
    return {q.At({u0, v0}), q.At({u0, v0 + fh}), q.At({u0 + fw, v0 + fh}), q.At({u0 + fw, v0})};
}

}  // namespace

void SetInlineSpriteNames(std::vector<std::string> names) { InlineSpriteNames() = std::move(names); }

// Takes a fraction of the rect, (0, 0) at the bottom left and (1, 1) at the top right. The quad is
// taken as a parallelogram, so tr is not read.
Vec2 WindowRenderer::Quad::At(Vec2 uv) const { return bl + (br - bl) * uv.x + (tl - bl) * uv.y; }

WindowRenderer::WindowRenderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), texts_(renderer), shapes_(renderer), list_(renderer) {}

void WindowRenderer::Draw(const WindowLetterbox& box) {
    // The box is kept by address, not copied, so it must stay alive as long as anything converts
    // points through it.
    box_ = &box;
    placeholders_.clear();
    sprites_.ResetWaiting();
    const Rect a = box.area();
    const SDL_Rect area{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width), static_cast<int>(a.height)};
    list_.Clip(area);
    DrawWorld();
    std::vector<Item> items;
    for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) Collect(*canvas->node(), canvas->sortingOrder(), area, items);
    // The sort must be stable: within one order, items keep the sequence Collect found them in, a
    // parent before its children and an earlier sibling before a later one, which is what puts a
    // button's text over its background.
    std::stable_sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.order < y.order; });
    for (const Item& item : items) {
        list_.Clip(item.clip);
        const float alpha = engine::CanvasGroup::EffectiveAlpha(*item.graphic->node());
        if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) DrawImage(*image, alpha);
        else if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic)) DrawText(*text, alpha);
    }
    list_.Run(area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Textures are freed between frames only, as the list names them until it has run.
    const bool freedTexts = texts_.EndFrame(), freedSprites = sprites_.EndFrame();
    // The texts' and sprites' results are taken beforehand because || stops at the first true:
    // called inside the condition, those caches would miss the end of their frame whenever a shape
    // was freed.
    if (shapes_.EndFrame() || freedTexts || freedSprites) list_.Forget();
}

void WindowRenderer::DrawWorld() {
    // The view drawn on top: the town camera, or an event's own view of its world object.
    const engine::Camera* camera = engine::Camera::top();
    // Without a camera the world is skipped, while the canvases are still drawn.
    if (!camera) return;
    const std::vector<WorldPart>& parts = FindWorldParts().parts;
    std::vector<WorldShape> shapes;
    shapes.reserve(parts.size());
    for (const WorldPart& part : parts) shapes.push_back(part.image ? PictureShape(*camera, *part.image) : BoxShape(*camera, *part.box));
    // Far objects first, so nearer ones cover them; at one depth the lower stands in front.
    std::stable_sort(shapes.begin(), shapes.end(), [](const WorldShape& a, const WorldShape& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.height > b.height;
    });
    for (const WorldShape& shape : shapes) DrawWorldShape(shape);
}

// Walks the tree again only when the world's version differs from the stored one. Between changes
// the same raw pointers are handed out and the enabled state is not looked at again, so the
// version has to change whenever a node or component is added, removed or switched.
const WindowRenderer::WorldParts& WindowRenderer::FindWorldParts() {
    const engine::World& world = engine::World::Get();
    if (world_.treeVersion == world.treeVersion()) return world_;
    world_.treeVersion = world.treeVersion();
    world_.parts.clear();
    // Each root's pictures, then its boxes: shapes at one depth and height draw in this order.
    for (const auto& root : world.roots()) {
        for (const engine::WorldImage* image : root->GetComponentsInChildren<engine::WorldImage>())
            if (image->isActiveAndEnabled()) world_.parts.push_back({image, nullptr});
        for (const engine::TouchBox* box : root->GetComponentsInChildren<engine::TouchBox>())
            if (box->isActiveAndEnabled() && !HasPicture(*box->node())) world_.parts.push_back({nullptr, box});
    }
    return world_;
}

// Looks up through the ancestors and down through the descendants, so a touch box counts as
// pictured whether the image sits above or below it. Whether that image is enabled is not asked
// here: hiding a picture does not turn its box into a placeholder.
bool WindowRenderer::HasPicture(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->parent())
        if (n->GetComponent<engine::WorldImage>()) return true;
    return node.GetComponentInChildren<engine::WorldImage>(true) != nullptr;
}

WindowRenderer::WorldShape WindowRenderer::PictureShape(const engine::Camera& camera, const engine::WorldImage& image) const {
    const engine::Node& node = *image.node();
    const engine::Node& eye = *camera.node();
    const engine::Vec3 c = node.TransformPoint(image.center);
    // Unit axes of the view: a camera ignores its node's scale, so a scaled world object's view
    // draws its pictures at their size.
    const engine::Vec3 right = eye.TransformVector({1, 0, 0}).Normalized(), up = eye.TransformVector({0, 1, 0}).Normalized();
    const Vec2 at = camera.WorldToScreenPoint(c).xy();
    // Projecting a second point one unit up the view gives the pixels per world unit at the
    // picture's own depth, so a perspective view makes far pictures smaller.
    const float perUnit = (camera.WorldToScreenPoint(c + up).xy() - at).Length();
    const engine::Vec3 scale = node.lossyScale();
    // These are half sizes: an image 2 high, with node scale 1.5 and 100 pixels per unit, gives h
    // = 150 and stands 300 pixels tall. The scale's sign is dropped here, since the side is
    // decided separately below.
    const float w = image.size.x * std::abs(scale.x) * perUnit * 0.5f, h = image.size.y * std::abs(scale.y) * perUnit * 0.5f;
    // Upright whatever the node's turn, so a figure never lies flat; only its side flips.
    const bool mirrored = engine::Vec3::Dot(node.TransformPoint({1, 0, 0}) - node.position(), right) < 0;
    // A mirrored picture swaps its left and right corners: with w = 50, bl lies 50 to the right of
    // the centre and br 50 to the left, so the texture comes out flipped.
    const float l = mirrored ? w : -w;
    Quad quad{at + Vec2{l, -h}, at + Vec2{l, h}, at + Vec2{-l, h}, at + Vec2{-l, -h}};
    return {image.sprite, &node, quad, eye.InverseTransformPoint(c).z, c.y};
}

// Projects the four corners of the box's middle x-y plane and takes the upright rect around them,
// so a turned box still gives a quad a label can stand in. The box's depth is not read. The sprite
// stays empty, which tells DrawWorldShape to go by the node's name.
WindowRenderer::WorldShape WindowRenderer::BoxShape(const engine::Camera& camera, const engine::TouchBox& box) const {
    const engine::Node& node = *box.node();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, -0.5f}}) {
        const engine::Vec3 local{box.center.x + box.size.x * corner.x, box.center.y + box.size.y * corner.y, box.center.z};
        const Vec2 s = camera.WorldToScreenPoint(node.TransformPoint(local)).xy();
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    const engine::Vec3 c = node.TransformPoint(box.center);
    return {{}, &node, {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, camera.node()->InverseTransformPoint(c).z, c.y};
}

void WindowRenderer::DrawWorldShape(const WorldShape& shape) {
    if (Offscreen(shape.quad)) return;
    if (!shape.sprite.empty()) {
        const WindowSpriteCache::Result sprite = sprites_.Get(shape.sprite, PixelSize(shape.quad));
        // The cache gives three answers: no picture at all leads on to the placeholder, a picture
        // with a texture is drawn, and a picture without a texture yet draws nothing this frame.
        if (sprite.picture) {
            if (sprite.texture) DrawFan(sprite.texture, shape.quad, WindowShapes::Quad(), {1, 1, 1, 1});
            return;
        }
    }
    // Placeholders stay upright and unmirrored, so their labels read.
    const Vec2 a = box_->ToWindow(shape.quad.bl), b = box_->ToWindow(shape.quad.tr);
    // Taking the minimum and the absolute difference undoes the mirroring, as bl may be to the
    // right of tr. Rounding can leave less than one pixel, and such a shape is dropped before its
    // name is noted.
    const SDL_Rect dst{static_cast<int>(std::lround(std::min(a.x, b.x))), static_cast<int>(std::lround(std::min(a.y, b.y))),
                       static_cast<int>(std::lround(std::abs(b.x - a.x))), static_cast<int>(std::lround(std::abs(b.y - a.y)))};
    if (dst.w < 1 || dst.h < 1) return;
    const std::string& name = shape.sprite.empty() ? shape.node->name() : shape.sprite;
    placeholders_.push_back(name);
    const SDL_Color c = ToSdl(WindowPlaceholder::ColorOf(name));
    const int radius = std::min(dst.w, dst.h) / 5;
    if (SDL_Texture* t = shapes_.Get(RgbOf(c), dst.w, dst.h, radius)) CopyShape(t, dst, radius, c);
    // The label's size follows the shape's height within 7 to 24 pixels: a shape 50 pixels high
    // gets 15, one of 10 gets 7 and one of 200 gets 24.
    WindowTextCache::Style style{static_cast<int>(std::clamp(static_cast<float>(dst.h) * kLabelHeightShare, kLabelMinPixels, kLabelMaxPixels))};
    style.rgb = 0;
    // The label provider is asked about sprites only; a node's name goes straight to the default
    // label.
    const std::string label = shape.sprite.empty() ? WindowPlaceholder::DefaultLabel(name) : WindowPlaceholder::Label(name);
    const WindowTextCache::Entry* e = texts_.Get(engine::FontMetrics::Default()->path(), style, label);
    // A label wider than its shape is left out, whereas DrawLabel shrinks it.
    if (!e || e->width > dst.w) return;
    const SDL_Rect at{dst.x + (dst.w - e->width) / 2, dst.y + (dst.h - e->height) / 2, e->width, e->height};
    list_.Copy(e->texture.get(), at, kUntinted);
}

// Gathers the graphics of a subtree, a node before its children. The order and clip are passed by
// value, so what a node changes reaches its own descendants but never its siblings.
void WindowRenderer::Collect(const engine::Node& node, int order, SDL_Rect clip, std::vector<Item>& out) const {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    // A nested canvas that overrides sorting moves its whole subtree to its own order, until a
    // deeper one overrides it again.
    for (engine::Canvas* c : node.GetComponents<engine::Canvas>())
        if (c->enabled() && c->overrideSorting()) order = c->sortingOrder();
    bool drawOwn = true;
    for (engine::Clipper* clipper : node.GetComponents<engine::Clipper>()) {
        if (!clipper->enabled()) continue;
        // Clips nest by intersection, so a child can only narrow what its ancestors left. A turned
        // clipper cuts along the upright bounds around it, not along its slanted edges.
        clip = Intersect(clip, Bounds(node));
        if (clip.w <= 0 || clip.h <= 0) return;  // nothing below shows
        if (const auto* mask = dynamic_cast<const engine::Mask*>(clipper)) drawOwn = drawOwn && mask->showMaskGraphic();
    }
    // A mask that hides its own graphic silences only this node; its children are still collected,
    // within its clip.
    if (drawOwn)
        for (engine::Graphic* g : node.GetComponents<engine::Graphic>())
            if (g->isActiveAndEnabled()) out.push_back({g, order, clip});
    for (const auto& child : node.children()) Collect(*child, order, clip, out);
}

SDL_Rect WindowRenderer::Bounds(const engine::Node& node) const {
    const Quad q = QuadOf(node, node.rect());
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 p : {q.bl, q.tl, q.tr, q.br}) {
        const Vec2 w = box_->ToWindow(p);
        x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
    }
    // A node flattened to no width or height gives an empty rect, which makes Collect drop
    // everything under it.
    if (!(x1 > x0 && y1 > y0)) return {0, 0, 0, 0};
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    // Edges round outwards so that a partly covered pixel stays inside: x from 10.4 to 20.2
    // becomes left 10 and width 11.
    return {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

void WindowRenderer::DrawImage(const engine::Image& image, float alpha) {
    const engine::Node& node = *image.node();
    // A figure's clip moves the pictures of its own node.
    const engine::SkeletonData::Pose pose = engine::SkeletonAnimation::PoseOf(node);
    const Color color = WithAlpha(image.color(), alpha * pose.alpha);
    // Written as a negated comparison so that a NaN alpha is dropped too, along with zero and
    // negative ones.
    if (!(color.a > 0)) return;
    const Quad quad = QuadOf(node, node.rect(), pose);
    const bool filled = image.type() == engine::Image::Type::Filled;
    // The fan outlines the visible part of the image in fractions of its rect, so the same points
    // serve for position and for texture coordinates. A fill that shows nothing gives an empty
    // fan.
    const std::vector<Vec2> fan = filled ? WindowShapes::Fill(image.fillMethod(), image.fillOrigin(), image.fillAmount(), image.fillClockwise())
                                         : WindowShapes::Quad();
    if (fan.empty()) return;
    // An image without a sprite name is a plain area of its colour, not a missing picture: it gets
    // no label and is not noted as a placeholder.
    if (image.sprite().empty()) return DrawFan(nullptr, quad, fan, color);
    if (Offscreen(quad)) return;
    const WindowSpriteCache::Result sprite = sprites_.Get(image.sprite(), PixelSize(quad));
    if (!sprite.picture) return DrawPlaceholder(image, quad, fan, color);
    // A picture not drawn yet shows from a later frame rather than as a placeholder.
    if (sprite.texture) DrawFan(sprite.texture, image.preserveAspect() ? Fit(quad, sprite.texture, node.size()) : quad, fan, color);
}

void WindowRenderer::DrawPlaceholder(const engine::Image& image, const Quad& quad, const std::vector<Vec2>& fan, Color tint) {
    const engine::Node& node = *image.node();
    placeholders_.push_back(image.sprite());
    const Color color = Tint(WindowPlaceholder::ColorOf(image.sprite()), tint);
    const bool partial = fan != WindowShapes::Quad();
    // A partly filled image keeps the exact outline of its fill and gives up the round corners, so
    // the amount shown stays right.
    if (partial) DrawFan(nullptr, quad, fan, color);
    else DrawRoundedRect(quad, node.size(), std::min(node.size().x, node.size().y) * kCornerShare, color);
    // The weight of the tinted colour picks the label's: {0.38, 0.85, 0.85} comes to about 0.71
    // and gets black, {0.38, 0.38, 0.85} to about 0.44 and gets white.
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    DrawLabel(node, WindowPlaceholder::Label(image.sprite()), luminance > 0.55f ? Color{0, 0, 0, color.a} : Color{1, 1, 1, color.a});
}

void WindowRenderer::DrawLabel(const engine::Node& node, const std::string& label, Color color) {
    const Rect r = node.rect();
    const float scale = PixelScale(node);
    // Backgrounds are placeholders too: their label stays small so the UI over them reads.
    const float pixels = std::min(r.height * scale * kLabelHeightShare, kLabelMaxPixels);
    // Text under 7 pixels is not drawn: a node 20 pixels tall would give 6 and goes without a
    // label.
    if (label.empty() || !(pixels >= kLabelMinPixels) || !(r.width > 0)) return;
    WindowTextCache::Style style{static_cast<int>(pixels)};
    style.rgb = RgbOf(ToSdl(color));
    const WindowTextCache::Entry* e = texts_.Get(engine::FontMetrics::Default()->path(), style, label);
    if (!e) return;
    // The entry's size is in pixels and the quad is built in node units, hence the division: 60
    // pixels at scale 2 are 30 units.
    float w = static_cast<float>(e->width) / scale, h = static_cast<float>(e->height) / scale;
    // A long label shrinks to the shape's width rather than spilling over it.
    const float fit = r.width * 0.92f;
    // The height has to shrink before w is overwritten, as the ratio needs the old width: w = 200,
    // h = 20 and fit = 92 give h = 9.2.
    if (w > fit) h *= fit / w, w = fit;
    const Vec2 c = r.center();
    Quad q = QuadOf(node, {c.x - w * 0.5f, c.y - h * 0.5f, w, h});
    // A mirrored node (a portrait turned to face the other way) still shows its label readable.
    const Vec2 across = q.br - q.bl, up = q.tl - q.bl;
    // The cross product of the two edges turns negative when the node is mirrored, while a mere
    // rotation keeps it positive. Swapping the left and right corners then flips the label back.
    if (across.x * up.y - across.y * up.x < 0) q = {q.br, q.tr, q.tl, q.bl};
    // The glyphs already carry their colour from style.rgb, so the tint is white and adds only the
    // alpha.
    DrawFan(e->texture.get(), q, WindowShapes::Quad(), {1, 1, 1, color.a});
}

void WindowRenderer::DrawText(const engine::Text& text, float alpha) {
    const engine::Node& node = *text.node();
    // The scale is a divisor further down, so a node squashed to nothing has to stop here.
    if (!(PixelScale(node) > 0)) return;
    const Rect r = node.rect();
    const std::vector<engine::TextLayout::Line> lines = text.Lines();
    const std::vector<engine::RichText::Run> runs = text.Runs();
    const float blockHeight = engine::TextLayout::Height(lines);
    // The alignment shares out the spare height: with a rect of 100, a block of 40 and a fraction
    // of 0.5, the text starts 30 below the rect's top. A block taller than the rect makes the
    // spare negative, so centred text sticks out equally at both ends.
    float top = r.yMax() - engine::AnchorFractionY(text.alignment()) * (r.height - blockHeight);
    for (const auto& line : lines) {
        float size = 0;
        for (const auto& span : line.spans) size = std::max(size, runs[span.run].size);
        // The largest run on the line sets the baseline for all of its spans, so mixed sizes stand
        // on one line. A line without spans has no size of its own and takes the text's font size.
        const float baseline = top - text.metrics().Ascender(size > 0 ? size : static_cast<float>(text.fontSize()));
        const Vec2 origin{r.x + engine::AnchorFractionX(text.alignment()) * (r.width - line.width), baseline};
        for (const auto& span : line.spans) {
            if (span.run >= runs.size()) continue;
            if (runs[span.run].sprite) DrawInlineSprite(node, runs[span.run], span, origin, alpha);
            else DrawSpan(text, runs[span.run], span, origin, alpha);
        }
        top -= line.height;
    }
}

void WindowRenderer::DrawSpan(const engine::Text& text, const engine::RichText::Run& run, const engine::TextLayout::Span& span,
                              Vec2 origin, float alpha) {
    const engine::FontMetrics& metrics = text.metrics();
    const std::vector<engine::FontMetrics::Piece> pieces = metrics.Split(span.text);
    // In the usual case of one font the span's width is used as it stands, without measuring
    // again.
    if (pieces.size() == 1) return DrawPiece(text, run, pieces.front(), origin.x + span.x, span.width, origin.y, alpha);
    // Glyphs from the fallback font are drawn apart; each piece keeps its measured share of the span.
    const float measured = metrics.MeasureWidth(span.text, run.size);
    float left = origin.x + span.x;
    for (const auto& piece : pieces) {
        // Pieces that measure 60 and 20 out of 80, in a span laid out 100 wide, get 75 and 25, so
        // together they still fill the span. A measured width of zero would divide by zero and
        // gives 0 instead.
        const float width = measured > 0 ? span.width * metrics.MeasureWidth(piece.text, run.size) / measured : 0;
        DrawPiece(text, run, piece, left, width, origin.y, alpha);
        left += width;
    }
}

void WindowRenderer::DrawPiece(const engine::Text& text, const engine::RichText::Run& run, const engine::FontMetrics::Piece& piece,
                               float left, float width, float baseline, float alpha) {
    const engine::Node& node = *text.node();
    const float scale = PixelScale(node);
    const std::string& font = piece.font->path();
    const std::string glyphs(piece.text);
    // Glyphs are rasterised at the size they have on the screen, not at the node's: a run of size
    // 20 at scale 1.5 asks for 30 pixels.
    WindowTextCache::Style style{static_cast<int>(std::lround(run.size * scale)), run.bold, run.italic, 0};
    // The glyphs keep their own pixels, centred on the width the engine measured: squeezed to it,
    // nearest-pixel sampling dropped whole columns (at 11 px a letter's only stem), and blending
    // them instead greyed every stroke.
    auto place = [&](const WindowTextCache::Entry& e) {
        // An entry's top lies its ascent above the baseline. The outlined entry brings its own
        // ascent and size, so running both through the same steps keeps the outline around its
        // letters.
        const float top = baseline + static_cast<float>(e.ascent) / scale;
        const float h = static_cast<float>(e.height) / scale;
        const float w = static_cast<float>(e.width) / scale;
        // Glyphs wider than the measured width stick out evenly: with width = 30 and w = 34 the
        // rect starts 2 before left.
        return Rect{left + (width - w) / 2, top - h, w, h};
    };
    style.rgb = RgbOf(ToSdl(run.color));
    // Fetched before the outline although it is drawn after it, because the outline needs the
    // letters' snap.
    const WindowTextCache::Entry* fill = texts_.Get(font, style, glyphs);
    // The outline moves onto the pixel grid by the same amount as its letters: rounded apart, the
    // two stood a pixel beside each other.
    const Vec2 snap = fill ? SnapOffset(node, *fill, place(*fill)) : Vec2{};
    if (text.outlineWidth() > 0) {
        WindowTextCache::Style outline = style;
        // A thin outline on a small window would round to nothing, so it is held at one pixel: 0.3
        // at scale 1 still gives 1.
        outline.outline = std::max(1, static_cast<int>(std::lround(text.outlineWidth() * scale)));
        outline.rgb = RgbOf(ToSdl(text.outlineColor()));
        if (const auto* e = texts_.Get(font, outline, glyphs))
            DrawTexture(node, *e, place(*e), text.outlineColor().a * alpha * run.color.a, snap);
    }
    // The letters go on last, so they cover the inner part of the outline.
    if (fill) DrawTexture(node, *fill, place(*fill), run.color.a * alpha, snap);
}

void WindowRenderer::DrawInlineSprite(const engine::Node& node, const engine::RichText::Run& run, const engine::TextLayout::Span& span,
                                      Vec2 origin, float alpha) {
    const std::string name = engine::TextSprites::NameOf(node, run, InlineSpriteNames());
    // The picture drops a fifth of its size below the baseline, to sit with the letters: at size
    // 20 it runs from 4 below to 16 above.
    const Rect local{origin.x + span.x, origin.y - run.size * 0.2f, span.width, run.size};
    const Quad quad = QuadOf(node, local);
    const WindowSpriteCache::Result sprite = sprites_.Get(name, PixelSize(quad));
    if (sprite.picture) {
        if (sprite.texture) DrawFan(sprite.texture, Fit(quad, sprite.texture, {local.width, local.height}), WindowShapes::Quad(), {1, 1, 1, alpha * run.color.a});
        return;
    }
    placeholders_.push_back(name);
    const Color color = WithAlpha(WindowPlaceholder::ColorOf(name), alpha * run.color.a);
    DrawRoundedRect(quad, {local.width, local.height}, run.size * kCornerShare, color);
}

// A text at its own size goes whole pixels onto whole pixels: placed a fraction off the grid or a
// hair off its size, the copy was stretched by a pixel and doubled or dropped a column of every
// few glyphs, which read as pale or broken strokes.
bool WindowRenderer::AtOwnSize(const engine::Node& node, const WindowTextCache::Entry& entry, Rect local, SDL_FRect& window) const {
    // place divided the entry's pixels by the node's scale, so an upright, evenly scaled node gets
    // them back almost exactly, and the slack takes up the rest: an entry 40 wide matches 40.6 but
    // not 41.
    constexpr float kOwnSize = 0.75f;
    return WindowRectOf(QuadOf(node, local), window) && std::abs(window.w - static_cast<float>(entry.width)) < kOwnSize &&
           std::abs(window.h - static_cast<float>(entry.height)) < kOwnSize;
}

Vec2 WindowRenderer::SnapOffset(const engine::Node& node, const WindowTextCache::Entry& entry, Rect local) const {
    SDL_FRect r;
    if (!AtOwnSize(node, entry, local, r)) return {};
    // The shift is under a pixel either way: x = 10.3 gives -0.3 and x = 10.6 gives +0.4. Text
    // that is turned or stretched gets no shift, as it has no pixel grid to meet.
    return {std::round(r.x) - r.x, std::round(r.y) - r.y};
}

void WindowRenderer::DrawTexture(const engine::Node& node, const WindowTextCache::Entry& entry, Rect local, float alpha, Vec2 snap) {
    SDL_FRect r;
    if (AtOwnSize(node, entry, local, r)) {
        // Width and height come from the entry and not from the measured rect, so each texture
        // pixel covers exactly one window pixel.
        const SDL_Rect dst{static_cast<int>(std::lround(r.x + snap.x)), static_cast<int>(std::lround(r.y + snap.y)), entry.width,
                           entry.height};
        return list_.Copy(entry.texture.get(), dst, ToSdl(Color{1, 1, 1, alpha}));
    }
    DrawFan(entry.texture.get(), QuadOf(node, local), WindowShapes::Quad(), {1, 1, 1, alpha});
}

// Measures the quad's edges rather than its bounds, so a turned or mirrored picture is asked for
// at the size it is really shown.
SDL_Point WindowRenderer::PixelSize(const Quad& quad) const {
    const Vec2 bl = box_->ToWindow(quad.bl), tl = box_->ToWindow(quad.tl), tr = box_->ToWindow(quad.tr);
    return {static_cast<int>(std::lround((tr - tl).Length())), static_cast<int>(std::lround((tl - bl).Length()))};
}

// Nothing of it falls on the game area: its picture is neither drawn nor asked for (the town is
// far wider than the screen).
bool WindowRenderer::Offscreen(const Quad& quad) const {
    const Rect area = box_->area();
    float left = std::numeric_limits<float>::max(), right = -left, top = left, bottom = -left;
    for (const Vec2 corner : {quad.bl, quad.tl, quad.tr, quad.br}) {
        const Vec2 p = box_->ToWindow(corner);
        left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // Touching the area's edge counts as outside, since no pixel would show. The test uses the
    // upright bounds, so a turned quad near a corner may be kept although it misses the area; that
    // costs a needless draw but never loses a visible one.
    return right <= area.x || left >= area.x + area.width || bottom <= area.y || top >= area.y + area.height;
}

// Writes out only when it returns true, so callers must not read the rect after a false.
bool WindowRenderer::WindowRectOf(const Quad& quad, SDL_FRect& out) const {
    const Vec2 bl = box_->ToWindow(quad.bl), tl = box_->ToWindow(quad.tl), tr = box_->ToWindow(quad.tr),
               br = box_->ToWindow(quad.br);
    constexpr float kSlack = 0.01f;
    const bool upright = std::abs(bl.x - tl.x) < kSlack && std::abs(br.x - tr.x) < kSlack &&
                         std::abs(bl.y - br.y) < kSlack && std::abs(tl.y - tr.y) < kSlack;
    // Only an unrotated, unmirrored rect: the window's y grows downwards.
    if (!upright || !(tr.x > tl.x) || !(bl.y > tl.y)) return false;
    out = {tl.x, tl.y, tr.x - tl.x, bl.y - tl.y};
    return true;
}

// The fan's points are joined to its first one, so that point must see the whole outline, as it
// does in a convex shape. Fewer than three points enclose nothing and are skipped.
void WindowRenderer::DrawFan(SDL_Texture* texture, const Quad& quad, const std::vector<Vec2>& fan, Color color) {
    if (fan.size() < 3) return;
    // The software renderer fills and copies upright rects far faster than it rasterises triangles.
    // A picture drawn a pixel or two thin (a wide bar shown tall keeps its aspect) goes as
    // triangles all the same: a clipped copy crops whole source pixels and would lose its only row.
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const bool thin = texture && (w < kThinPixels || h < kThinPixels);
    SDL_FRect rect;
    if (fan == WindowShapes::Quad() && !thin && WindowRectOf(quad, rect)) return DrawRect(texture, rect, color);
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (Vec2 uv : fan) {
        const Vec2 p = box_->ToWindow(quad.At(uv));
        // Fractions run from the bottom up and texture rows from the top down, hence 1 - uv.y;
        // without it pictures would stand on their heads.
        vertices.push_back({{p.x, p.y}, c, {uv.x, 1 - uv.y}});
    }
    std::vector<int> indices;
    indices.reserve((fan.size() - 2) * 3);
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, which are the nine indices reserved
    // above.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    list_.Geometry(texture, vertices, indices);
}

void WindowRenderer::DrawRect(SDL_Texture* texture, const SDL_FRect& rect, Color color) {
    const SDL_Color c = ToSdl(color);
    if (texture) list_.Copy(texture, rect, c);
    else list_.Fill(rect, c);
}

void WindowRenderer::DrawRoundedRect(const Quad& quad, Vec2 size, float radius, Color color) {
    SDL_FRect r;
    // A turned or mirrored shape cannot be copied as an upright texture and goes as triangles; the
    // test on size.x also guards the division below.
    if (!WindowRectOf(quad, r) || !(size.x > 0)) return DrawFan(nullptr, quad, WindowShapes::RoundedRect(size, radius), color);
    const SDL_Color c = ToSdl(color);
    const SDL_Rect dst{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.w)),
                       static_cast<int>(std::lround(r.h))};
    // The radius comes in node units and is scaled by the drawn width: 9 on a node 50 wide, shown
    // 100 pixels wide, gives 18.
    const int radiusPixels = static_cast<int>(std::lround(radius * r.w / size.x));
    SDL_Texture* shape = shapes_.Get(RgbOf(c), dst.w, dst.h, radiusPixels);
    if (!shape) return DrawFan(nullptr, quad, WindowShapes::RoundedRect(size, radius), color);
    CopyShape(shape, dst, radiusPixels, c);
}

void WindowRenderer::CopyShape(SDL_Texture* shape, const SDL_Rect& dst, int radius, SDL_Color color) {
    // The radius goes through the shape cache's own rule, so the corners cut out here agree with
    // the ones in the texture.
    const int w = dst.w, h = dst.h, r = WindowShapeCache::Radius(w, h, radius);
    // A translucent shape is copied in one piece. The texture already has the colour, so white
    // with the alpha is the right tint; a radius of zero leaves no corners to treat apart.
    if (color.a < 255 || r <= 0) return list_.Copy(shape, dst, {255, 255, 255, color.a});
    // Only the corners blend: the software renderer fills the opaque rest several times faster.
    auto fill = [&](int x, int y, int fw, int fh) {
        if (fw > 0 && fh > 0)
            list_.Fill({static_cast<float>(dst.x + x), static_cast<float>(dst.y + y), static_cast<float>(fw), static_cast<float>(fh)}, color);
    };
    // The pieces meet without overlapping: for 100 x 60 with r = 10, a middle of 100 x 40, two
    // strips of 80 x 10 and four corners of 10 x 10 add up to the full 6000 pixels.
    fill(0, r, w, h - 2 * r);
    fill(r, 0, w - 2 * r, r);
    fill(r, h - r, w - 2 * r, r);
    for (const SDL_Point corner : {SDL_Point{0, 0}, SDL_Point{w - r, 0}, SDL_Point{0, h - r}, SDL_Point{w - r, h - r}})
        list_.Copy(shape, {corner.x, corner.y, r, r}, {dst.x + corner.x, dst.y + corner.y, r, r}, kUntinted);
}

}  // namespace app
