#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Node.h"

namespace engine {

// Builds one component on a node from its entry in a node-tree asset.
using ComponentReader = std::function<void(Node&, const nlohmann::json&)>;

// Component types that node-tree assets may name. Each UI component registers its reader
// once at start-up; the last registration of a type wins.
class ComponentRegistry {
public:
    static void Register(const std::string& type, ComponentReader reader);
    // A component whose entry is read through its Fields list; a rejected value keeps its
    // default and the asset's author gets a warning.
    template <class T>
    static void RegisterFields(const std::string& type) {
        Register(type, [type](Node& node, const nlohmann::json& entry) {
            ReadFields(type, entry, *node.AddComponent<T>());
        });
    }
    template <class T>
    static void ReadFields(std::string_view type, const nlohmann::json& entry, T& component) {
        Warn(type, Json::ReadTree(entry, component));
    }
    // Null when no reader is registered for the type.
    static const ComponentReader* Find(const std::string& type);

private:
    static void Warn(std::string_view type, const TreeRead& read);
};

}  // namespace engine
