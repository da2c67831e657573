#pragma once

#include <string>
#include <string_view>

namespace game {

// Scene objects that managers make for themselves are named after their class in square
// brackets ("[Timer]"), so they can be told apart from the scene's own objects.
inline std::string SceneObjectName(std::string_view className) {
    std::string name;
    name.reserve(className.size() + 2);
    name += '[';
    name += className;
    name += ']';
    return name;
}

}  // namespace game
