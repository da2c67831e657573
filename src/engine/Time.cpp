/*
 * Keeps the game's frame time and reads real time through one replaceable clock. BeginFrame moves
 * scaled time by the given step and unscaled time by the clock, counted from an origin that
 * SetClock and Reset take anew. The state is static, so all callers share it.
 */
#include "engine/Time.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
// A local static is built on first use, so the clock is there whatever the order in which other
// static objects are built.
std::shared_ptr<Clock>& ClockRef() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
// The C structure counts years from 1900, and months and days of the year from 0.
DateTime FromTm(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday + 1};
}
}  // namespace

double SystemClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::Monotonic() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock& Time::clock() { return *ClockRef(); }

void Time::SetClock(std::shared_ptr<Clock> clock) {
    ClockRef() = clock ? std::move(clock) : std::make_shared<SystemClock>();
    startMonotonic_ = ClockRef()->Monotonic();
}

float Time::realtimeSinceStartup() { return static_cast<float>(clock().Monotonic() - startMonotonic_); }

void Time::BeginFrame(float step, double monotonicNow) {
    const double now = monotonicNow - startMonotonic_;
    // A clock reading at or before the last one gives a delta of 0, and unscaled time stays put.
    unscaledDelta_ = static_cast<float>(now > unscaledTime_ ? now - unscaledTime_ : 0.0);
    unscaledTime_ = now > unscaledTime_ ? now : unscaledTime_;
    if (step < 0) step = 0;
    // Capped before scaling: a step of 1 with cap 1/3 and scale 2 gives 2/3.
    delta_ = (step > maxDelta_ ? maxDelta_ : step) * timeScale_;
    time_ += delta_;
    ++frameCount_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = 0;
    unscaledTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    targetFrameRate_ = -1;
    startMonotonic_ = clock().Monotonic();
}

DateTime Time::UtcDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return FromTm(tm);
}

DateTime Time::LocalDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return FromTm(tm);
}

int64_t Time::LocalOffsetSeconds(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Seconds east of UTC at that moment, daylight saving included.
    return tm.tm_gmtoff;
}

}  // namespace engine
