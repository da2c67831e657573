#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

// A path through a list of points, walked by distance so a tween along it keeps an even pace.
// Curves are measured with `resolution` samples per segment; straight lines exactly.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vec3> points, PathType type, int resolution);

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::vector<Vec3>& points() const { return points_; }
    // The point at fraction u of the length: exactly the first point at 0, the last at 1.
    Vec3 At(float u) const;

private:
    Vec3 OnSegment(size_t segment, float s) const;
    void Measure();

    std::vector<Vec3> points_;
    PathType type_ = PathType::Linear;
    int resolution_ = 1;
    std::vector<float> lengths_;  // length up to each sample, from the first point
};

}  // namespace engine
