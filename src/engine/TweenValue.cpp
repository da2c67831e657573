/*
 * Moves one value from a start to an end through a getter and a setter. The range is fixed once,
 * by Startup for a normal tween or by ReverseFrom for a reversed one, and captured_ keeps it from
 * being read again. Apply then computes the value from that range alone, so outside changes to the
 * property are overwritten and not added up.
 */
#include "engine/TweenValue.h"

#include <cmath>
#include <limits>

#include "engine/Math.h"

namespace engine {
namespace {

template <class T> T Plus(const T& a, const T& b) { return a + b; }
template <class T> T Minus(const T& a, const T& b) { return a - b; }
template <class T> T Times(const T& a, float s) { return a * s; }
// Plain overloads win over the templates above, so colors are handled by component, alpha
// included.
Color Plus(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color Minus(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Times(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

float Magnitude(float v) { return std::fabs(v); }
float Magnitude(int v) { return std::fabs(static_cast<float>(v)); }
float Magnitude(Vec2 v) { return v.Length(); }
float Magnitude(Vec3 v) { return v.Length(); }
float Magnitude(const Color& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

template <class T> T StraightChange(const T& from, const T& to) { return Minus(to, from); }

// Rounds half to even as the platform does, and keeps what cannot be an int inside the range.
int RoundToInt(double v) {
    // NaN would pass through the clamp, and converting it or an out-of-range number to int is
    // undefined. Halves go to the even side: 2.5 gives 2 and 3.5 gives 4.
    if (std::isnan(v)) return 0;
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    return static_cast<int>(std::nearbyint(std::clamp(v, kMin, kMax)));
}

}  // namespace

template <class T>
TweenValue<T>::TweenValue(Getter getter, Setter setter, T end, float duration, TweenTarget target)
    : Tween(duration, std::move(target)),
      get_(std::move(getter)),
      set_(std::move(setter)),
      end_(end),
      changeRule_(&StraightChange<T>) {}

template <class T>
bool TweenValue<T>::Startup() {
    // A second pass would read a value already moved and, if relative, add the start to the end
    // again.
    if (captured_) return true;
    if (!get_ || !set_) return false;
    start_ = get_();
    if (relative()) end_ = Plus(start_, end_);
    change_ = changeRule_(start_, end_);
    captured_ = true;
    return true;
}

template <class T>
bool TweenValue<T>::ReverseFrom() {
    if (!get_ || !set_) return false;
    const T current = get_();
    // The given value becomes the start and the current one the end. With a current value of 10
    // and a given 4, it runs from 4 to 10, or from 14 to 10 if relative.
    start_ = relative() ? Plus(current, end_) : end_;
    end_ = current;
    change_ = changeRule_(start_, end_);
    captured_ = true;
    // Written at once, so the object shows the start value before the first Apply.
    set_(start_);
    return true;
}

template <class T>
void TweenValue<T>::Apply(int cycle, float eased) {
    set_(At(cycle, eased));
}

template <class T>
T TweenValue<T>::At(int cycle, float eased) const {
    // Loop ends are given, not computed, so a tween lands exactly on its values.
    const int passed = loopType() == LoopType::Incremental ? cycle : 0;
    // This matters for wrapped angles: from 350 to 10 the change is 20, so halfway gives 360, but
    // the end gives 10 and not 370.
    if (eased == 1 && passed == 0) return end_;
    if (eased == 0 && passed == 0) return start_;
    if constexpr (std::is_same_v<T, int>)
        return RoundToInt(start_ + static_cast<double>(change_) * (passed + static_cast<double>(eased)));
    else
        return Plus(start_, Times(change_, static_cast<float>(passed) + eased));
}

template <class T>
std::optional<float> TweenValue<T>::Distance() const {
    // Measured on the change, so a wrapped turn from 350 to 10 counts as 20. It reads zero until
    // the range is captured.
    return Magnitude(change_);
}

// Only these types can be linked, since the member bodies are in this source file.
template class TweenValue<float>;
template class TweenValue<int>;
template class TweenValue<Vec2>;
template class TweenValue<Vec3>;
template class TweenValue<Color>;

}  // namespace engine
