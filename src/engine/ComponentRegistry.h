#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Node;

using ComponentReader = std::function<void(Node&, const nlohmann::json&)>;

// Readers that add a component to a node from its entry in a panel or prefab file.
class ComponentRegistry {
public:
    static void Register(const std::string& type, ComponentReader reader);
    static const ComponentReader* Find(const std::string& type);
};

}  // namespace engine
