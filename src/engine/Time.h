#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The source of real time. The desktop uses the system clocks; tests and headless runs use
// a manual clock moved by the runner, so every timed rule can be checked exactly.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double UnixSeconds() const = 0;   // wall clock, may be moved by the player
    virtual double Monotonic() const = 0;     // seconds since some fixed start, never goes back
};

class SystemClock final : public Clock {
public:
    double UnixSeconds() const override;
    double Monotonic() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(double unixStart = 1767225600.0) : start_(unixStart) {}
    // Kept apart from the large start value so that many small steps add up exactly.
    double UnixSeconds() const override { return start_ + (wallOffset_ + mono_); }
    double Monotonic() const override { return mono_; }
    void Advance(double seconds) { mono_ += seconds; }        // real time passes
    void MoveWall(double seconds) { wallOffset_ += seconds; } // only the wall clock
    void SetUnix(double unix) { start_ = unix - (wallOffset_ + mono_); }

private:
    double start_;
    double wallOffset_ = 0;
    double mono_ = 0;
};

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;  // 0 Sunday
    int dayOfYear = 1;
};

// Frame time as the game reads it.
class Time {
public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float realtimeSinceStartup();
    static int64_t frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static float maximumDeltaTime() { return maxDelta_; }

    static Clock& clock();
    static void SetClock(std::shared_ptr<Clock> clock);  // null restores the system clock
    static double UnixNow() { return clock().UnixSeconds(); }
    static DateTime UtcDate(int64_t unixSeconds);
    static DateTime LocalDate(int64_t unixSeconds);
    static int64_t LocalOffsetSeconds(int64_t unixSeconds);

    // The frame loop: one call per frame with the frame's step (before scaling) and the
    // monotonic time now; unscaled time follows the clock, so it goes on across a pause.
    static void BeginFrame(float step, double monotonicNow);
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline int targetFrameRate_ = -1;
    static inline float maxDelta_ = 1.0f / 3.0f;
    static inline double startMonotonic_ = 0;
};

}  // namespace engine
