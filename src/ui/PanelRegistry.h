#pragma once

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"

namespace game {

class BasePanel;

// Lets panel assets name the game's panel classes as components ({"type": "UpdatePanel"}).
// Register before the first panel asset is read: a template read earlier skips the type.
// Each folder registers its own classes through these helpers; this one registers the shared UI.
class PanelRegistry {
public:
    static void Register();

    // One panel class; its entry may set the base class's "InitScale".
    template <class T>
    static void RegisterPanel(const char* type) {
        engine::ComponentRegistry::Register(type, [](engine::Node& node, const nlohmann::json& entry) {
            ReadBase(*node.AddComponent<T>(), entry);
        });
    }

    // One component class whose asset entry carries nothing beyond its type.
    template <class T>
    static void RegisterComponent(const char* type) {
        engine::ComponentRegistry::Register(type, [](engine::Node& node, const nlohmann::json&) { node.AddComponent<T>(); });
    }

private:
    static void ReadBase(BasePanel& panel, const nlohmann::json& entry);
};

}  // namespace game
