/*
 * Turns a list of points into a path that is walked at even speed. The constructor samples each
 * segment and stores the running length at each sample. At finds the samples on either side of a
 * fraction of the total length, and OnSegment evaluates the point between them.
 */
#include "engine/TweenPath.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kMaxResolution = 100;

// The curve between p1 and p2: s = 0 gives p1 and s = 1 gives p2, while p0 and p3 only shape the
// bend.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) * 0.5f;
}

}  // namespace

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    if (type_ == PathType::CatmullRom) {
        if (resolution < 1 || resolution > kMaxResolution)
            Log::Warning("TweenPath: resolution ", resolution, " out of range, clamped");
        resolution_ = std::clamp(resolution, 1, kMaxResolution);
    }
    Measure();
}

void TweenPath::Measure() {
    lengths_.clear();
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    // Sample k of segment seg lands at index seg * resolution_ + k, which At relies on to get back
    // to the segment. Three points at resolution 10 give 21 entries.
    lengths_.reserve(segments * resolution_ + 1);
    lengths_.push_back(0);
    Vec3 previous = points_.front();
    for (size_t seg = 0; seg < segments; ++seg) {
        for (int k = 1; k <= resolution_; ++k) {
            const Vec3 p = OnSegment(seg, static_cast<float>(k) / resolution_);
            lengths_.push_back(lengths_.back() + Vec3::Distance(previous, p));
            previous = p;
        }
    }
}

// For a straight path through x = 0, 1 and 4 with one sample per segment, the lengths are 0, 1, 4.
// u = 0.5 is distance 2, a third of the way from sample 1 to sample 2, so the result is x = 2.
Vec3 TweenPath::At(float u) const {
    if (points_.empty()) return {};
    // Written as !(u > 0) so that NaN also gives the first point. Easing past either end is held
    // at that end.
    if (points_.size() == 1 || !(u > 0) || !(length() > 0)) return points_.front();
    if (u >= 1) return points_.back();
    const float distance = u * length();
    const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // Keeps both i - 1 and i inside lengths_, even when rounding puts the distance at the full
    // length.
    const auto i = static_cast<size_t>(std::clamp<std::ptrdiff_t>(upper - lengths_.begin(), 1,
                                                                  static_cast<std::ptrdiff_t>(lengths_.size()) - 1));
    const float span = lengths_[i] - lengths_[i - 1];
    const float within = span > 0 ? (distance - lengths_[i - 1]) / span : 0.0f;
    const float sample = static_cast<float>(i - 1) + within;
    // A sample that falls on the very end would name a segment past the last; it stays in the last
    // one with s = 1.
    const auto segment = std::min(static_cast<size_t>(sample / resolution_), points_.size() - 2);
    return OnSegment(segment, (sample - static_cast<float>(segment * resolution_)) / resolution_);
}

Vec3 TweenPath::OnSegment(size_t segment, float s) const {
    const Vec3 p1 = points_[segment];
    const Vec3 p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vec3::Lerp(p1, p2, s);
    // The ends repeat their own point, so the curve starts and stops along its first and last legs.
    const Vec3 p0 = segment > 0 ? points_[segment - 1] : p1;
    const Vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    return CatmullRom(p0, p1, p2, p3, s);
}

}  // namespace engine
