#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class AssetBundle;
}

namespace game {

// A spot event's picture bundle (6 the differences, 8 the goods): loaded from its stored file
// once and kept registered. Its index "pictures" names the sprite each picture shows.
class SpotBundle {
public:
    static constexpr const char* kIndex = "pictures";

    // The registered bundle, loading it first; null with a log line when it cannot load.
    static std::shared_ptr<engine::AssetBundle> Get(int type);
    // The sprite a picture of the bundle shows; none when the bundle does not hold it.
    static std::optional<std::string> Sprite(engine::AssetBundle& bundle, const std::string& picture);
    // The local positions of the goods layout's children, in child order.
    static std::vector<engine::Vec3> Layout(engine::AssetBundle& bundle, const std::string& name);
};

}  // namespace game
