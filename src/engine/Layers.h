#pragma once

#include <string>

namespace engine {

class Node;

// The fixed table of named layers (32 slots); the game registers its own names at start.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;

    static int NameToLayer(const std::string& name);  // -1 when no layer bears the name
    static std::string LayerToName(int layer);         // empty when out of range or unnamed
    // Names a free slot; false (and a log line) when the slot is out of range or taken.
    static bool Register(int layer, const std::string& name);
    static void SetLayerRecursively(Node& node, int layer);
};

}  // namespace engine
