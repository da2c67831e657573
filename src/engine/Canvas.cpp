/*
 * Fits root canvases to one shared screen size, tests points against node rects and resolves which
 * canvas governs another. SetScreenSize stores the size and refreshes the root canvases. Refresh
 * gives a root's node the screen size divided by the scale factor and scales it by that factor, so
 * world space stays in screen pixels. Root status and inherited sorting both come from walking up
 * to the nearest enabled canvas above.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

namespace {
Vec2 g_screen{1080, 1920};

bool Positive(Vec2 v) { return v.x > 0 && v.y > 0 && std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

void Canvas::SetScreenSize(Vec2 pixels) {
    if (!Positive(pixels)) {
        Log::Warning("Canvas: ignoring screen size ", pixels.x, "x", pixels.y);
        return;
    }
    g_screen = pixels;
    for (Canvas* c : RootCanvases()) c->Refresh();
}

Vec2 Canvas::screenSize() { return g_screen; }

bool Canvas::RectContainsScreenPoint(const Node& node, Vec2 p) {
    Vec3 c[4];
    node.GetWorldCorners(c);
    // The rect in world space is a parallelogram from corner 0 along edges to corners 3 and 1.
    const Vec2 o = c[0].xy(), u = c[3].xy() - o, v = c[1].xy() - o, d = p - o;
    const float det = u.x * v.y - u.y * v.x;
    // The negated comparison also turns a NaN determinant into a miss.
    if (!(std::fabs(det) > 1e-6f)) return false;  // zero size or scale: nothing to hit
    // Solves d = s * u + t * v by Cramer's rule; the point is inside when both shares lie in 0..1,
    // edges included.
    const float s = (d.x * v.y - d.y * v.x) / det;
    const float t = (u.x * d.y - u.y * d.x) / det;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    // Asked several times a frame; the list only changes with the tree.
    static std::uint64_t version = ~std::uint64_t{0};
    static std::vector<Canvas*> out;
    if (version == World::Get().treeVersion()) return out;
    out.clear();
    for (const auto& root : World::Get().roots())
        for (Canvas* c : root->GetComponentsInChildren<Canvas>())
            if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    version = World::Get().treeVersion();
    // Callers get a copy, so a rebuild during their loop cannot disturb it.
    return out;
}

float Canvas::scaleFactor() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1;
    if (!Positive(reference_)) return 1;
    // With reference 1080 x 1920 and screen 2160 x 1920 the logs are 1 and 0: match 0 gives scale
    // 2, match 1 gives 1, match 0.5 gives about 1.41.
    const float logW = std::log2(g_screen.x / reference_.x);
    const float logH = std::log2(g_screen.y / reference_.y);
    return std::exp2(Lerp(logW, logH, match_));
}

Canvas* Canvas::parentCanvas() const {
    if (!node() || !node()->parent()) return nullptr;
    for (Node* n = node()->parent(); n; n = n->parent())
        for (Canvas* c : n->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    const Canvas* p = parentCanvas();
    return p ? p->effectiveSortingOrder() : sortingOrder_;
}

void Canvas::Refresh() {
    Node* n = node();
    if (!n || !isRootCanvas()) return;
    if (scaleMode_ == ScaleMode::ScaleWithScreenSize && !Positive(reference_))
        Log::Warning("Canvas '", n->name(), "': reference resolution must be positive; using scale 1");
    const float s = scaleFactor();
    const Vec2 size = g_screen / s;
    // Setters mark the whole subtree dirty, so only touch what changed.
    if (n->pivot() != Vec2(0.5f, 0.5f)) n->SetPivot({0.5f, 0.5f});
    if (n->size() != size) n->SetSize(size);
    if (n->localScale() != Vec3(s, s, 1)) n->SetLocalScale({s, s, 1});
    if (n->localEulerAngles() != Vec3{}) n->SetLocalEulerAngles({});
    // With the pivot in the middle, this puts the rect's bottom-left corner at world (0, 0).
    const Vec3 center{g_screen.x * 0.5f, g_screen.y * 0.5f, 0};
    if (n->position() != center) n->SetPosition(center);
}

}  // namespace engine
