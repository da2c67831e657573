#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/Tween.h"
#include "engine/TweenPath.h"

namespace engine {

enum class PathMode {
    Full3D,    // the points are followed in x, y and z
    Planar2D,  // x and y only: the node keeps its z
};

// Moves a node from where it stands at the start through a list of waypoints.
class TweenAlongPath final : public Tween {
public:
    struct Shape {
        PathType type = PathType::Linear;
        PathMode mode = PathMode::Full3D;
        int resolution = 10;
        bool local = false;  // points in the parent's space rather than the world's
    };

    TweenAlongPath(Node& node, std::vector<Vec3> waypoints, float duration, Shape shape);

protected:
    bool Startup() override;
    void Apply(int cycle, float eased) override;
    std::optional<float> Distance() const override { return path_.length(); }

private:
    NodeHandle node_;
    std::vector<Vec3> waypoints_;
    Shape shape_;
    TweenPath path_;
    Vec3 shift_{};  // from the first point to the last, for incremental loops
};

}  // namespace engine
