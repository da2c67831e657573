#pragma once

#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

// A timeline of tweens and callbacks played as one tween. The sequence owns the tweens put
// into it and drives them by its own clock; they no longer run on their own. Loops restart
// or yoyo the whole timeline (incremental loops restart it). Events that one long frame
// passes over run in time order, and in insertion order when they share a time.
class TweenSequence final : public Tween {
public:
    TweenSequence();

    // Each returns false (with a log line) when the sequence already started or the tween
    // cannot be nested: it is running, endless, killed or already inside a sequence.
    bool Append(std::shared_ptr<Tween> tween);
    bool Join(std::shared_ptr<Tween> tween);  // starts with the last appended tween
    bool Insert(float at, std::shared_ptr<Tween> tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(TweenCallback callback);
    bool InsertCallback(float at, TweenCallback callback);

    void Rewind() override;

protected:
    bool Startup() override;
    void Apply(int cycle, float eased) override;
    void BeginCycle(int cycle) override;

private:
    struct Item {
        float start = 0;
        std::shared_ptr<Tween> tween;
        TweenCallback callback;
        double shown = -1;  // the tween's time last shown; negative before it is reached
    };

    bool Editable() const;
    bool Place(float at, std::shared_ptr<Tween> tween);
    void Render(double position);
    void RenderAt(double position);
    void Show(Item& item, double position);
    void RewindItems();

    std::vector<Item> items_;
    std::vector<double> marks_;  // every time at which something starts, ends or is called
    float lastAppend_ = 0;
    double shown_ = -1;
};

}  // namespace engine
