#pragma once

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace engine_test {

// A plain component with data read from the asset.
struct TestLabel : engine::Component {
    std::string text;
    engine::Color color;
};

// A behaviour that counts how often it woke, to tell templates from live copies.
struct TestCounter : engine::Behaviour {
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

inline void RegisterTestComponents() {
    engine::ComponentRegistry::Register("TestLabel", [](engine::Node& node, const nlohmann::json& j) {
        auto* label = node.AddComponent<TestLabel>();
        label->text = j.value("text", "");
        if (j.contains("color")) {
            const auto& c = j.at("color");
            label->color = {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), c.at(3).get<float>()};
        }
    });
    engine::ComponentRegistry::Register("TestCounter", [](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<TestCounter>();
    });
}

}  // namespace engine_test
