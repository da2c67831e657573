#pragma once

#include <functional>
#include <memory>

#include "engine/Tween.h"

namespace engine {

// A tween of one value read through a getter and written through a setter. Made for float,
// int, Vec2, Vec3 and Color; an int is eased as a float and rounded to the nearest even.
template <class T>
class TweenValue final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // How far the value travels from `from` to reach `to`; rotations wrap the angles.
    using ChangeRule = T (*)(const T& from, const T& to);

    TweenValue(Getter getter, Setter setter, T end, float duration, TweenTarget target = {});

    // A tween of a value of `object`, whose accessors run only while it exists.
    template <class O, class G, class S>
    static std::shared_ptr<TweenValue> On(O* object, G get, S set, T end, float duration);

    void SetChangeRule(ChangeRule rule) { changeRule_ = rule; }

protected:
    bool Startup() override;
    void Apply(int cycle, float eased) override;
    std::optional<float> Distance() const override;
    bool ReverseFrom() override;

private:
    T At(int cycle, float eased) const;

    Getter get_;
    Setter set_;
    T start_{};
    T end_{};
    T change_{};
    ChangeRule changeRule_;
    bool captured_ = false;
};

template <class T>
template <class O, class G, class S>
std::shared_ptr<TweenValue<T>> TweenValue<T>::On(O* object, G get, S set, T end, float duration) {
    const TweenTarget target = TweenTarget::Of(object);
    Getter getter = [target, get]() -> T {
        O* o = target.Get<O>();
        return o ? static_cast<T>(get(*o)) : T{};
    };
    Setter setter = [target, set](const T& v) {
        if (O* o = target.Get<O>()) set(*o, v);
    };
    return std::make_shared<TweenValue>(std::move(getter), std::move(setter), end, duration, target);
}

}  // namespace engine
