#pragma once

#include <string>
#include <vector>

namespace game {

// Settings and profile.
struct SettingData {
    bool Sound = true;
    bool Music = true;
    bool Vibrate = true;
    bool Plot = true;  // story plots are played
    bool Guide = true;  // the board's idle hints are shown
    int HeadIndex = 0;
    int FrameIndex = 0;
    std::string Name = "Clerk";
    std::vector<int> GetHead;  // avatar numbers unlocked
    std::vector<int> GetFrame;  // frame numbers unlocked

    template <class V>
    void Fields(V& v) {
        v("Sound", Sound);
        v("Music", Music);
        v("Vibrate", Vibrate);
        v("Plot", Plot);
        v("Guide", Guide);
        v("HeadIndex", HeadIndex);
        v("FrameIndex", FrameIndex);
        v("Name", Name);
        v("GetHead", GetHead);
        v("GetFrame", GetFrame);
    }
};

}  // namespace game
