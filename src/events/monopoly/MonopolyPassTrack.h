#pragma once

#include <string>
#include <vector>

#include "core/FeierPassItemConfigs.h"

namespace game {

// The pass track's arithmetic: which level a point count reaches, and the line and texts the
// pass panel draws for it. Row i needs C(i) = Count[0] + ... + Count[i] points.
class MonopolyPassTrack {
public:
    static constexpr float kRowPitch = 210;
    static constexpr float kFirstStop = 120;
    static constexpr float kLineTrim = 90;
    static constexpr float kTopWidth = 208;

    struct Progress {
        int level = -1;                 // the reached level, -1 below the first count
        std::vector<float> distance;    // the line's stops, in order
        std::string progressText;       // points within the next level
        int levelText = 0;
        float topWidth = 0;             // the header bar
        float middleTop = 0;            // the filled line
        bool complete = false;
    };

    explicit MonopolyPassTrack(const std::vector<FeierPassItemConfigs>& rows) : rows_(rows) {}

    int Rows() const { return static_cast<int>(rows_.size()); }
    // C(i); 0 for i = -1.
    int Sum(int i) const;
    int PassCount() const { return Sum(Rows() - 1); }
    int Level(int snow) const;
    bool Reached(int snow, int row) const { return row <= Level(snow); }
    Progress At(int snow) const;
    // Where the line starts for the points the panel showed last time.
    float OldHeight(int snowOld) const;
    float LineHeight() const { return kRowPitch * static_cast<float>(Rows()) - kLineTrim; }
    float ContentHeight() const { return kRowPitch * static_cast<float>(Rows()) + 50; }

private:
    // The share of row `level` + 1 that `points` past C(level) fill; 0 past the last row.
    float Fraction(int level, int points) const;

    const std::vector<FeierPassItemConfigs>& rows_;
};

}  // namespace game
