/*
 * Finds nodes on the live scene, reads them and feeds pointer events to the engine's event system.
 * Nothing is kept between calls, so a result describes the scene only at that moment. A touch on a
 * node in a list therefore goes in order: ScrollIntoView first, then ScreenCentre, because
 * scrolling moves the node, then the pointer calls with that point and one finger number
 * throughout.
 */
#include "app/UiProbe.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"
#include "engine/Text.h"
#include "engine/Prefs.h"
#include "engine/ScrollRect.h"
#include "engine/World.h"

namespace app {

std::vector<engine::Node*> UiProbe::CanvasRoots() {
    std::vector<engine::Node*> roots;
    // A canvas without a node, or one hidden by itself or a parent, is left out.
    for (engine::Canvas* c : engine::Canvas::RootCanvases())
        if (c->node() && c->node()->activeInHierarchy()) roots.push_back(c->node());
    return roots;
}

// Climbs from the node's parent to the root, so with nested lists the inner one is scrolled before
// the outer.
bool UiProbe::ScrollIntoView(const engine::Node& node) {
    bool moved = false;
    for (const engine::Node* up = node.parent(); up; up = up->parent()) {
        auto* list = up->GetComponent<engine::ScrollRect>();
        engine::Node* content = list ? list->content() : nullptr;
        engine::Node* view = list ? list->viewport() : nullptr;
        if (!content || !view) continue;
        bool inside = false;
        // Being below the list is not enough: a node beside the content does not move with it, so
        // scrolling could not bring it into view.
        for (const engine::Node* n = node.parent(); n && !inside; n = n->parent()) inside = n == content;
        if (!inside) continue;
        const engine::Vec3 inView = view->InverseTransformPoint(node.position());
        const engine::Vec3 inContent = content->InverseTransformPoint(node.position());
        const engine::Vec2 half = view->size() * 0.5f, c = content->size();
        const engine::Vec2 pivot = view->pivot();
        // The node's place in the view, measured from the view's centre.
        const float dx = inView.x - (0.5f - pivot.x) * view->size().x, dy = inView.y - (0.5f - pivot.y) * view->size().y;
        engine::Vec2 at = list->normalizedPosition();
        if (list->vertical() && std::abs(dy) > half.y && c.y > view->size().y) {
            // From the content's top, with the view's middle on the node.
            const float fromTop = (1 - content->pivot().y) * c.y - inContent.y - half.y;
            // Vertical position runs from 1 at the top to 0 at the bottom. With content 1000 high,
            // pivot at its top, a view of 400 and a node 700 down, fromTop is 500 and the result 1
            // - 500/600, about 0.17. The size test above keeps the divisor positive.
            at.y = 1 - std::clamp(fromTop / (c.y - view->size().y), 0.0f, 1.0f);
        }
        if (list->horizontal() && std::abs(dx) > half.x && c.x > view->size().x) {
            const float fromLeft = content->pivot().x * c.x + inContent.x - half.x;
            at.x = std::clamp(fromLeft / (c.x - view->size().x), 0.0f, 1.0f);
        }
        // A list already at its end clamps to the same position and does not count as moved.
        if (at.x != list->normalizedPosition().x || at.y != list->normalizedPosition().y) {
            list->StopMovement();
            list->SetNormalizedPosition(at);
            moved = true;
        }
    }
    return moved;
}

engine::Vec2 UiProbe::ScreenCentre(const engine::Node& node) {
    // A scene object outside every canvas (the town) is seen through the main camera, a body
    // of the 3D world through the view drawn on top.
    if (!node.GetComponentInParent<engine::Canvas>())
        if (engine::Camera* camera = node.GetComponent<engine::Body3D>() ? engine::Camera::top() : engine::Camera::main()) {
            const engine::Vec3 p = camera->WorldToScreenPoint(node.position());
            return {p.x, p.y};
        }
    // Also reached when there is no camera. Opposite corners are averaged, so the pivot does not
    // matter.
    engine::Vec3 c[4];
    node.GetWorldCorners(c);
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

// The node's own text wins even when empty; children are searched only if it has no Text.
std::string UiProbe::TextOf(const engine::Node& node) {
    if (auto* t = node.GetComponent<engine::Text>()) return t->text();
    if (auto* t = node.GetComponentInChildren<engine::Text>(true)) return t->text();
    return "";
}

void UiProbe::WriteTree(const engine::Node& node, std::ostream& out, int depth, bool sprites) {
    // An inactive node ends the walk here, hiding its whole subtree.
    if (!node.activeInHierarchy()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node.name();
    if (auto* image = node.GetComponent<engine::Image>(); sprites && image && !image->sprite().empty())
        out << " [" << image->sprite() << "]";
    if (auto* t = node.GetComponent<engine::Text>(); t && !t->text().empty()) out << " \"" << t->text() << "\"";
    out << "\n";
    for (auto& ch : node.children()) WriteTree(*ch, out, depth + 1, sprites);
}

// One pointer, as a finger on the phone.
void UiProbe::PointerDown(engine::Vec2 at, int finger) { engine::EventSystem::Get().PointerDown(finger, at); }
void UiProbe::PointerMove(engine::Vec2 at, int finger) { engine::EventSystem::Get().PointerMove(finger, at); }
void UiProbe::PointerUp(engine::Vec2 at, int finger) { engine::EventSystem::Get().PointerUp(finger, at); }
std::string UiProbe::StoredText(const std::string& key) { return engine::Prefs::GetString(key); }

}  // namespace app
