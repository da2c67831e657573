/*
 * Creates ready-made tweens for node properties and hands them to the manager. The property calls
 * check the node, pair a getter with a setter in a TweenValue, and register it through Add, which
 * returns a weak reference for chaining settings. The start value is not read here but when the
 * tween starts or is reversed. Paths and sequences have their own tween types but are registered
 * with the same manager, to which the calls by target or id at the end are passed on.
 */
#include "engine/Tweens.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/TweenSequence.h"

namespace engine {
namespace {

// Brings an angle into the range above -180 up to and including 180. 350 becomes -10, -190 becomes
// 170, and -180 becomes 180, so a half turn has one form. fmod keeps the sign of its input, which
// is why both sides are corrected.
float WrapAngle(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// From 350 to 10 the plain difference is -340, which wraps to a turn of 20.
float ShortTurn(const float& from, const float& to) { return WrapAngle(to - from); }

// Wraps the axes one by one, so this is the shortest way per angle, not the shortest rotation in
// space.
Vec3 ShortTurns(const Vec3& from, const Vec3& to) {
    return {ShortTurn(from.x, to.x), ShortTurn(from.y, to.y), ShortTurn(from.z, to.z)};
}

template <class V>
std::shared_ptr<TweenValue<V>> Turning(std::shared_ptr<TweenValue<V>> tween, RotateMode mode,
                                       typename TweenValue<V>::ChangeRule shortest) {
    // Must happen before the tween starts, because the change is computed from the rule at that
    // point. In other modes the plain difference stays, so 0 to 720 makes two full turns.
    if (mode == RotateMode::Shortest) tween->SetChangeRule(shortest);
    return tween;
}

// Takes a reference, so callers have to rule out a null node first.
std::shared_ptr<Tween> Along(Node& node, std::vector<Vec3> points, float duration, TweenAlongPath::Shape shape) {
    return std::make_shared<TweenAlongPath>(node, std::move(points), duration, shape);
}

}  // namespace

TweenRef Tweens::Add(std::shared_ptr<Tween> tween) {
    // The reference is made before the pointer is moved away; afterwards it would be built from
    // null. It holds the tween weakly and does not keep it alive.
    TweenRef ref(tween);
    TweenManager::Get().Add(std::move(tween));
    return ref;
}

TweenRef Tweens::Missing(const char* what) {
    Log::Warning("Tweens::", what, ": no target, nothing tweened");
    // The empty reference accepts further chained calls and ignores them, so callers need no null
    // check of their own.
    return {};
}

TweenRef Tweens::Move(Node* node, Vec3 to, float duration) {
    // The check comes before On, whose getter would otherwise yield a zero vector for a missing
    // node and hide the mistake.
    if (!node) return Missing("Move");
    return Add(TweenValue<Vec3>::On(
        node, [](Node& n) { return n.position(); }, [](Node& n, const Vec3& v) { n.SetPosition(v); }, to, duration));
}

TweenRef Tweens::LocalMove(Node* node, Vec3 to, float duration) {
    if (!node) return Missing("LocalMove");
    return Add(TweenValue<Vec3>::On(
        node, [](Node& n) { return n.localPosition(); }, [](Node& n, const Vec3& v) { n.SetLocalPosition(v); }, to,
        duration));
}

TweenRef Tweens::LocalMoveX(Node* node, float to, float duration) {
    if (!node) return Missing("LocalMoveX");
    return Add(TweenValue<float>::On(
        node, [](Node& n) { return n.localPosition().x; },
        [](Node& n, const float& x) {
            // The whole position is read again on each write and one axis replaced, so a tween on
            // another axis, or code moving the node, keeps its effect. LocalMoveY works the same
            // way.
            Vec3 p = n.localPosition();
            p.x = x;
            n.SetLocalPosition(p);
        },
        to, duration));
}

TweenRef Tweens::LocalMoveY(Node* node, float to, float duration) {
    if (!node) return Missing("LocalMoveY");
    return Add(TweenValue<float>::On(
        node, [](Node& n) { return n.localPosition().y; },
        [](Node& n, const float& y) {
            Vec3 p = n.localPosition();
            p.y = y;
            n.SetLocalPosition(p);
        },
        to, duration));
}

TweenRef Tweens::AnchorPos(Node* node, Vec2 to, float duration) {
    if (!node) return Missing("AnchorPos");
    return Add(TweenValue<Vec2>::On(
        node, [](Node& n) { return n.anchoredPosition(); }, [](Node& n, const Vec2& v) { n.SetAnchoredPosition(v); },
        to, duration));
}

// Uniform scaling shares the vector version, including its null check.
TweenRef Tweens::Scale(Node* node, float to, float duration) { return Scale(node, Vec3{to, to, to}, duration); }

TweenRef Tweens::Scale(Node* node, Vec3 to, float duration) {
    if (!node) return Missing("Scale");
    return Add(TweenValue<Vec3>::On(
        node, [](Node& n) { return n.localScale(); }, [](Node& n, const Vec3& v) { n.SetLocalScale(v); }, to,
        duration));
}

TweenRef Tweens::Rotate(Node* node, Vec3 euler, float duration, RotateMode mode) {
    if (!node) return Missing("Rotate");
    // Turning sets the rule before Add registers the tween, so it is in place by the time the
    // range is captured. The angles are tweened as three separate numbers.
    return Add(Turning(TweenValue<Vec3>::On(
                           node, [](Node& n) { return n.eulerAngles(); },
                           [](Node& n, const Vec3& v) { n.SetEulerAngles(v); }, euler, duration),
                       mode, &ShortTurns));
}

TweenRef Tweens::LocalRotate(Node* node, Vec3 euler, float duration, RotateMode mode) {
    if (!node) return Missing("LocalRotate");
    return Add(Turning(TweenValue<Vec3>::On(
                           node, [](Node& n) { return n.localEulerAngles(); },
                           [](Node& n, const Vec3& v) { n.SetLocalEulerAngles(v); }, euler, duration),
                       mode, &ShortTurns));
}

TweenRef Tweens::LocalRotateZ(Node* node, float angle, float duration, RotateMode mode) {
    if (!node) return Missing("LocalRotateZ");
    return Add(Turning(TweenValue<float>::On(
                           node, [](Node& n) { return n.localEulerAngles().z; },
                           [](Node& n, const float& z) {
                               // Reads the current angles back and replaces z, so x and y keep
                               // whatever they hold at that moment.
                               Vec3 e = n.localEulerAngles();
                               e.z = z;
                               n.SetLocalEulerAngles(e);
                           },
                           angle, duration),
                       mode, &ShortTurn));
}

TweenRef Tweens::Size(Node* node, Vec2 to, float duration) {
    if (!node) return Missing("Size");
    return Add(TweenValue<Vec2>::On(
        node, [](Node& n) { return n.size(); }, [](Node& n, const Vec2& v) { n.SetSize(v); }, to, duration));
}

TweenRef Tweens::SizeDelta(Node* node, Vec2 to, float duration) {
    if (!node) return Missing("SizeDelta");
    return Add(TweenValue<Vec2>::On(
        node, [](Node& n) { return n.sizeDelta(); }, [](Node& n, const Vec2& v) { n.SetSizeDelta(v); }, to,
        duration));
}

TweenRef Tweens::Path(Node* node, std::vector<Vec3> points, float duration, PathType type, PathMode mode,
                      int resolution) {
    if (!node) return Missing("Path");
    // The last field of the shape is what sets this apart from LocalPath, which passes true.
    return Add(Along(*node, std::move(points), duration, {type, mode, resolution, false}));
}

TweenRef Tweens::LocalPath(Node* node, std::vector<Vec3> points, float duration, PathType type, PathMode mode,
                           int resolution) {
    if (!node) return Missing("LocalPath");
    return Add(Along(*node, std::move(points), duration, {type, mode, resolution, true}));
}

TweenSequenceRef Tweens::Sequence() {
    // Registered while still empty and filled through the returned reference. Items have to be
    // added before it starts, since a started sequence refuses changes.
    auto sequence = std::make_shared<TweenSequence>();
    // Made before the move below, which empties the local pointer.
    TweenSequenceRef ref(sequence);
    TweenManager::Get().Add(std::move(sequence));
    return ref;
}

int Tweens::KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
// The overloads choose what to match by: the address of a target, a number or a text. The last two
// correspond to the two forms of SetId.
int Tweens::Kill(const void* target, bool complete) { return TweenManager::Get().Kill(target, complete); }
int Tweens::Kill(int id, bool complete) { return TweenManager::Get().Kill(id, complete); }
int Tweens::Kill(std::string_view id, bool complete) { return TweenManager::Get().Kill(id, complete); }
int Tweens::Complete(const void* target) { return TweenManager::Get().Complete(target); }
int Tweens::Complete(int id) { return TweenManager::Get().Complete(id); }
int Tweens::Complete(std::string_view id) { return TweenManager::Get().Complete(id); }
int Tweens::PlayingCount(const void* target) { return TweenManager::Get().PlayingCount(target); }
int Tweens::PlayingCount(int id) { return TweenManager::Get().PlayingCount(id); }
int Tweens::PlayingCount(std::string_view id) { return TweenManager::Get().PlayingCount(id); }
void Tweens::SetCapacity(int tweens, int sequences) { TweenManager::Get().SetCapacity(tweens, sequences); }
// Goes to Tween itself and not to the manager, because the default ease is shared by the class.
void Tweens::SetDefaultEase(Ease ease) { Tween::SetDefaultEase(ease); }
// Both time steps are passed together, since SetUpdate lets a tween choose unscaled time.
void Tweens::Tick(float dt, float unscaledDt) { TweenManager::Get().Tick(dt, unscaledDt); }
void Tweens::Clear() { TweenManager::Get().Clear(); }

}  // namespace engine
