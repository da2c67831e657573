/*
 * Turns a point total into a level and into the lengths and texts that draw it. The level and the
 * running sums come from the shared PassTrack helpers. At and OldHeight build the line the same
 * way, whole rows plus the filled share of the next, so equal points give equal heights. The row
 * table is held by reference and must outlive the track.
 */
#include "events/monopoly/MonopolyPassTrack.h"

#include <algorithm>

#include "core/PassTrack.h"

namespace game {

int MonopolyPassTrack::Sum(int i) const { return PassTrack::Sum(rows_, i); }

int MonopolyPassTrack::Level(int snow) const { return PassTrack::Reached(rows_, snow); }

float MonopolyPassTrack::Fraction(int level, int points) const {
    const int next = level + 1;
    if (next < 0 || next >= Rows()) return 0;
    const int count = rows_[static_cast<size_t>(next)].Count;
    return count > 0 ? static_cast<float>(points) / static_cast<float>(count) : 0;
}

MonopolyPassTrack::Progress MonopolyPassTrack::At(int snow) const {
    Progress p;
    p.level = Level(snow);
    float d = 0;
    for (int i = 0; i <= p.level; ++i) {
        d += i == 0 ? kFirstStop : kRowPitch;
        p.distance.push_back(d);
    }
    // The row test also sends an empty table here: its PassCount is 0, and rows_.back() below
    // needs a row.
    if (snow < PassCount() || Rows() == 0) {
        const int next = p.level + 1;
        const int count = next < Rows() ? rows_[static_cast<size_t>(next)].Count : 0;
        const int points = snow - Sum(p.level);
        const float f = Fraction(p.level, points);
        p.progressText = std::to_string(points) + "/" + std::to_string(count);
        p.levelText = p.level + 1;
        p.topWidth = std::min(kTopWidth, kTopWidth * f);
        // Level 1 with half the next row filled gives 420 - 90 + 105 = 435, the same as the last
        // stop, 120 + 210 + 105.
        p.middleTop = kRowPitch * static_cast<float>(p.level + 1) - kLineTrim + kRowPitch * f;
        p.distance.push_back(d + kRowPitch * f);
        return p;
    }
    const int last = rows_.back().Count;
    p.complete = true;
    p.progressText = std::to_string(last) + "/" + std::to_string(last);
    p.levelText = Rows();
    p.topWidth = kTopWidth;
    p.middleTop = LineHeight();
    return p;
}

float MonopolyPassTrack::OldHeight(int snowOld) const {
    if (snowOld >= PassCount()) return LineHeight();
    const int level = Level(snowOld);
    return kRowPitch * static_cast<float>(level + 1) - kLineTrim + kRowPitch * Fraction(level, snowOld - Sum(level));
}

}  // namespace game
