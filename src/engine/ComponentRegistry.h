#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Node;

// Builds one component on a node from its entry in a node-tree asset.
using ComponentReader = std::function<void(Node&, const nlohmann::json&)>;

// Component types that node-tree assets may name. Each UI component registers its reader
// once at start-up; the last registration of a type wins.
class ComponentRegistry {
public:
    static void Register(const std::string& type, ComponentReader reader);
    // Null when no reader is registered for the type.
    static const ComponentReader* Find(const std::string& type);
};

}  // namespace engine
