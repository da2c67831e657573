#pragma once

namespace game {

// Regeneration of a capped counter by whole periods of game time; energy and event energy
// share it with their own period and cap.
class EnergyClock {
public:
    EnergyClock(int period, int cap) : period_(period), cap_(cap) {}

    int period() const { return period_; }
    int cap() const { return cap_; }

    // Credits the whole periods between `recovery` and `t`, up to the cap; the seconds of a
    // part period stay counted in `recovery`. A clock whole periods behind `recovery` takes
    // as many points back, and moves `recovery` back with them.
    void Increase(int& value, int& recovery, int t) const;
    // Seconds until the next point, given a value below the cap.
    int SecondsLeft(int recovery, int t) const;

private:
    int period_;
    int cap_;
};

}  // namespace game
