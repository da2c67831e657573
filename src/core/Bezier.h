#pragma once

#include <vector>

#include "engine/Math.h"

namespace game {

// Control points and sampled points of quadratic and cubic Bezier curves, for flying icons.
// The sampled lists leave out the start (a tween starts from where the object is) and end
// exactly on the end point; a count below 1 gives an empty list.
class Bezier {
public:
    // (start + end) / center pushed by `offset` at right angles to the path, within the plane
    // of the path and the x axis; a path along x is not pushed.
    static engine::Vec3 CalcControlPos(engine::Vec3 startPos, engine::Vec3 endPos, float offset, float center);
    // The midpoint pushed the same way against `otherDir` instead of the x axis.
    static engine::Vec3 CalcControlPosUp(engine::Vec3 startPos, engine::Vec3 endPos, float offset, engine::Vec3 otherDir);

    static engine::Vec3 Bezier2(engine::Vec3 startPos, engine::Vec3 controlPos, engine::Vec3 endPos, float t);
    static engine::Vec3 Bezier3(engine::Vec3 startPos, engine::Vec3 controlPos1, engine::Vec3 controlPos2,
                                engine::Vec3 endPos, float t);
    // The quadratic point by repeated interpolation.
    static engine::Vec3 BezierPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);

    static std::vector<engine::Vec3> Bezier2Path(engine::Vec3 startPos, engine::Vec3 controlPos, engine::Vec3 endPos,
                                                 int count);
    static std::vector<engine::Vec3> Bezier3Path(engine::Vec3 startPos, engine::Vec3 controlPos1,
                                                 engine::Vec3 controlPos2, engine::Vec3 endPos, int count);
    static std::vector<engine::Vec3> GetBeizerPointList(int segmentNum, engine::Vec3 startPoint,
                                                        engine::Vec3 controlPoint, engine::Vec3 endPoint);

private:
    static engine::Vec3 Normalize(engine::Vec3 v);
    static engine::Vec3 Push(engine::Vec3 startPos, engine::Vec3 endPos, engine::Vec3 across);
    template <class F>
    static std::vector<engine::Vec3> Sample(int count, const F& point);
};

}  // namespace game
