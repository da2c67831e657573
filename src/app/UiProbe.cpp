#include "app/UiProbe.h"

#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace app {

std::vector<engine::Node*> UiProbe::CanvasRoots() { return {}; }

engine::Vec2 UiProbe::ScreenCentre(const engine::Node& node) {
    engine::Vec3 c[4];
    node.GetWorldCorners(c);
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

std::string UiProbe::TextOf(const engine::Node&) { return ""; }

void UiProbe::WriteTree(const engine::Node& node, std::ostream& out, int depth) {
    if (!node.activeInHierarchy()) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node.name();
    const std::string text = TextOf(node);
    if (!text.empty()) out << " \"" << text << "\"";
    out << "\n";
    for (auto& ch : node.children()) WriteTree(*ch, out, depth + 1);
}

void UiProbe::PointerDown(engine::Vec2) {}
void UiProbe::PointerMove(engine::Vec2) {}
void UiProbe::PointerUp(engine::Vec2) {}
std::string UiProbe::StoredText(const std::string& key) { return engine::Prefs::GetString(key); }

}  // namespace app
