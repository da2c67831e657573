#include "app/FrameLoop.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Http.h"

namespace app {

// The system clocks, moved by the runner's `clock` step: the wall one alone as a player who
// sets the phone's date moves it, both as time away does; real time still drives the frames.
class MovedSystemClock final : public engine::Clock {
public:
    double UnixSeconds() const override { return system_.UnixSeconds() + wallOffset_ + passed_; }
    double Monotonic() const override { return system_.Monotonic() + passed_; }
    void MoveWall(double seconds) { wallOffset_ += seconds; }
    void Pass(double seconds) { passed_ += seconds; }

private:
    engine::SystemClock system_;
    double wallOffset_ = 0;
    double passed_ = 0;
};

FrameLoop::FrameLoop(double unixStart) : manual_(std::make_shared<engine::ManualClock>(unixStart)) {
    engine::Time::SetClock(manual_);
    engine::Time::Reset();
}

FrameLoop::FrameLoop() : system_(std::make_shared<MovedSystemClock>()) {
    engine::Time::SetClock(system_);
    engine::Time::Reset();
    lastMonotonic_ = engine::Time::clock().Monotonic();
}

// On the fixed clock frames run as fast as the machine allows, while server answers take real
// time; each frame gives requests in flight a few milliseconds, so a loopback answer lands
// within a frame or two of game time however fast the machine is.
constexpr int kNetworkWaitMs = 10;

void FrameLoop::MoveWall(double seconds) {
    if (manual_) manual_->MoveWall(seconds);
    else system_->MoveWall(seconds);
}

void FrameLoop::PassTime(double seconds) {
    if (manual_) manual_->Advance(seconds);
    else system_->Pass(seconds);
}

void FrameLoop::StepFixed() {
    if (manual_) {
        engine::Http::WaitForActivity(kNetworkWaitMs);
        manual_->Advance(kHeadlessStep);
    }
    engine::Engine::Get().Frame(static_cast<float>(kHeadlessStep));
}

void FrameLoop::RunFor(double seconds) {
    if (!manual_) {
        const double end = engine::Time::clock().Monotonic() + seconds;
        while (!engine::Engine::Get().quitRequested() && engine::Time::clock().Monotonic() < end) StepRealtime();
        return;
    }
    const long frames = std::lround(seconds / kHeadlessStep);
    for (long i = 0; i < frames; ++i) {
        if (engine::Engine::Get().quitRequested()) return;
        if (engine::Engine::Get().paused()) {
            if (manual_) manual_->Advance(kHeadlessStep);
            continue;
        }
        StepFixed();
    }
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count && !engine::Engine::Get().quitRequested(); ++i) {
        if (manual_) StepFixed();
        else StepRealtime();
    }
}

void FrameLoop::StepRealtime() {
    const double now = engine::Time::clock().Monotonic();
    double step = now - lastMonotonic_;
    lastMonotonic_ = now;
    // After a pause the step is one frame, not the whole time away.
    if (step > 0.25) step = 1.0 / 60.0;
    engine::Engine::Get().Frame(static_cast<float>(step));
    if (afterFrame_) afterFrame_();
}

}  // namespace app
