#pragma once

#include <string>
#include <vector>

namespace game {

// A plot step: sounds started and loop sounds stopped.
struct PlotMusicEdit {
    std::vector<std::string> PlayMusic;
    std::vector<int> PlayMusicCount;  // parallel to PlayMusic; a missing entry loops
    std::vector<std::string> StopMusic;

    template <class V>
    void Fields(V& v) {
        v("PlayMusic", PlayMusic);
        v("PlayMusicCount", PlayMusicCount);
        v("StopMusic", StopMusic);
    }
};

}  // namespace game
