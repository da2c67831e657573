#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/TweenAlongPath.h"
#include "engine/TweenRef.h"
#include "engine/TweenSequenceRef.h"
#include "engine/TweenValue.h"

namespace engine {

class Node;

enum class RotateMode {
    Shortest,       // each angle turns the short way round; ends on the angle given
    FastBeyond360,  // turns by the full difference, so 0 to 720 spins twice
};

// Making and finding tweens. A node tween's target (for Kill and counts) is the Node*, a
// component tween's the component; value tweens have none unless SetTarget is called.
// A tween starts on the next tween tick, reading its start value then (after its delay).
class Tweens {
public:
    // --- node tweens
    static TweenRef Move(Node* node, Vec3 to, float duration);  // world position
    static TweenRef LocalMove(Node* node, Vec3 to, float duration);
    static TweenRef LocalMoveX(Node* node, float to, float duration);
    static TweenRef LocalMoveY(Node* node, float to, float duration);
    static TweenRef AnchorPos(Node* node, Vec2 to, float duration);
    static TweenRef Scale(Node* node, float to, float duration);
    static TweenRef Scale(Node* node, Vec3 to, float duration);
    static TweenRef Rotate(Node* node, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
    static TweenRef LocalRotate(Node* node, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
    static TweenRef LocalRotateZ(Node* node, float angle, float duration, RotateMode mode = RotateMode::Shortest);
    static TweenRef Size(Node* node, Vec2 to, float duration);  // the rect's size
    static TweenRef SizeDelta(Node* node, Vec2 to, float duration);
    // From where the node stands through `points`; the duration is a speed when speed-based.
    static TweenRef Path(Node* node, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                         PathMode mode = PathMode::Full3D, int resolution = 10);
    static TweenRef LocalPath(Node* node, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                              PathMode mode = PathMode::Full3D, int resolution = 10);

    // --- object tweens, for any type with the named accessors
    // alpha()/SetAlpha(float) when it has them, else the alpha of color()/SetColor(Color).
    template <class T>
    static TweenRef Fade(T* target, float alpha, float duration);
    template <class T>
    static TweenRef ColorTo(T* target, Color to, float duration);
    template <class T>
    static TweenRef FillAmount(T* target, float to, float duration);
    template <class T>
    static TweenRef MaterialFloat(T* material, std::string name, float to, float duration);
    template <class T>
    static TweenRef OrthoSize(T* camera, float to, float duration);
    // A value read by `getter` and written by `setter`: float, int, Vec2, Vec3 or Color.
    template <class G, class S>
    static TweenRef To(G getter, S setter, std::decay_t<std::invoke_result_t<G&>> end, float duration);

    static TweenSequenceRef Sequence();

    // --- finding and ending; each returns how many tweens it reached
    static int KillAll(bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int Complete(const void* target);
    static int Complete(int id);
    static int Complete(std::string_view id);
    static int Complete(const char* id) { return Complete(std::string_view(id)); }
    static int PlayingCount(const void* target);
    static int PlayingCount(int id);
    static int PlayingCount(std::string_view id);
    static int PlayingCount(const char* id) { return PlayingCount(std::string_view(id)); }
    static bool IsTweening(const void* target) { return PlayingCount(target) > 0; }

    static void SetCapacity(int tweens, int sequences);
    static void SetDefaultEase(Ease ease);
    static void Tick(float dt, float unscaledDt);
    static void Clear();

private:
    static TweenRef Add(std::shared_ptr<Tween> tween);
    static TweenRef Missing(const char* what);
};

template <class T>
TweenRef Tweens::Fade(T* target, float alpha, float duration) {
    if (!target) return Missing("Fade");
    if constexpr (requires(T& t, float a) {
                      { t.alpha() } -> std::convertible_to<float>;
                      t.SetAlpha(a);
                  }) {
        return Add(TweenValue<float>::On(
            target, [](T& t) { return t.alpha(); }, [](T& t, const float& a) { t.SetAlpha(a); }, alpha, duration));
    } else {
        return Add(TweenValue<float>::On(
            target, [](T& t) { return t.color().a; },
            [](T& t, const float& a) {
                Color c = t.color();
                c.a = a;
                t.SetColor(c);
            },
            alpha, duration));
    }
}

template <class T>
TweenRef Tweens::ColorTo(T* target, Color to, float duration) {
    if (!target) return Missing("ColorTo");
    return Add(TweenValue<Color>::On(
        target, [](T& t) { return t.color(); }, [](T& t, const Color& c) { t.SetColor(c); }, to, duration));
}

template <class T>
TweenRef Tweens::FillAmount(T* target, float to, float duration) {
    if (!target) return Missing("FillAmount");
    return Add(TweenValue<float>::On(
        target, [](T& t) { return t.fillAmount(); }, [](T& t, const float& v) { t.SetFillAmount(v); }, to, duration));
}

template <class T>
TweenRef Tweens::MaterialFloat(T* material, std::string name, float to, float duration) {
    if (!material) return Missing("MaterialFloat");
    return Add(TweenValue<float>::On(
        material, [name](T& m) { return m.GetFloat(name); }, [name](T& m, const float& v) { m.SetFloat(name, v); },
        to, duration));
}

template <class T>
TweenRef Tweens::OrthoSize(T* camera, float to, float duration) {
    if (!camera) return Missing("OrthoSize");
    return Add(TweenValue<float>::On(
        camera, [](T& c) { return c.orthographicSize(); }, [](T& c, const float& v) { c.SetOrthographicSize(v); },
        to, duration));
}

template <class G, class S>
TweenRef Tweens::To(G getter, S setter, std::decay_t<std::invoke_result_t<G&>> end, float duration) {
    using V = std::decay_t<std::invoke_result_t<G&>>;
    static_assert(std::is_same_v<V, float> || std::is_same_v<V, int> || std::is_same_v<V, Vec2> ||
                      std::is_same_v<V, Vec3> || std::is_same_v<V, Color>,
                  "value tweens are made for float, int, Vec2, Vec3 and Color");
    return Add(std::make_shared<TweenValue<V>>(std::move(getter), std::move(setter), end, duration));
}

}  // namespace engine
