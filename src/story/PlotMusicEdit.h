#pragma once

#include <string>
#include <vector>

namespace game {

// A plot step: sounds started and loop sounds stopped.
struct PlotMusicEdit {
    std::vector<std::string> PlayMusic;
    std::vector<int> PlayMusicCount;  // parallel to PlayMusic; a missing entry loops
    std::vector<std::string> StopMusic;
};

}  // namespace game
