/*
 * Holds one process-wide table of 32 layer names, seeded with five entries on first use. Lookups
 * in both directions read that table, and registration fills its empty slots without ever renaming
 * a filled one. The recursive setter works on nodes alone and never consults the names.
 */
#include "engine/Layers.h"

#include <array>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
std::array<std::string, Layers::kCount>& Table() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& t = Table();
    for (int i = 0; i < kCount; ++i)
        if (t[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Table()[static_cast<size_t>(layer)];
}

bool Layers::Register(int layer, const std::string& name) {
    if (layer < 0 || layer >= kCount || name.empty()) {
        Log::Error("Layers: cannot name slot ", layer, " '", name, "'");
        return false;
    }
    auto& slot = Table()[static_cast<size_t>(layer)];
    // Registering the same pair again succeeds: slot 5 accepts "UI" repeatedly but refuses any
    // other name.
    if (slot == name) return true;
    if (!slot.empty()) {
        Log::Error("Layers: slot ", layer, " is already '", slot, "'");
        return false;
    }
    slot = name;
    return true;
}

void Layers::SetLayerRecursively(Node& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.children()) SetLayerRecursively(*child, layer);
}

}  // namespace engine
