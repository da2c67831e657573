/*
 * Walks the character along the last stretch of the path and stands it where it waits.
 * CheckRoleDistance moves the target on when the dragon's head gets near; RoleAnimation then walks
 * one point per call, and the end of each walk raises the index and calls it again until the
 * target is reached. The indexes and the animation name live behind the pointers given to Bind, so
 * Bind has to come first.
 */
#include "events/loong/battle/LoongRole.h"

#include <algorithm>
#include <utility>

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/loong/battle/LoongBundleObjects.h"

namespace game {

void LoongRole::Bind(Places places, std::vector<engine::Vec3> path) {
    places_ = places;
    path_ = std::move(path);
    if (!skeleton_) skeleton_ = LoongBundleObjects::Skeleton(node(), "Role");
}

engine::Vec3 LoongRole::Point(int index) const {
    if (path_.empty()) return {};
    return path_[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(path_.size()) - 1))];
}

// With index and target equal, RoleAnimation goes straight to its finish, so the character is
// placed rather than walked: on a path of 100 points, at point 80.
void LoongRole::FirstRoleAnimation() {
    const int n = static_cast<int>(path_.size());
    *places_.RoleIndex = *places_.TargetRoleIndex = std::max(0, n - 20);
    RoleAnimation();
}

void LoongRole::CheckRoleDistance(int index) {
    const int n = static_cast<int>(path_.size());
    int& target = *places_.TargetRoleIndex;
    if (target > index + 5 || target >= n) return;
    const int role = *places_.RoleIndex;
    // On 100 points with the character at 80, the head at 75 sets the target to 90. With the
    // character at 90, the head at 85 sets it to 100, one past the last index, which sends
    // RoleAnimation to the last stop and makes the check above reject later calls.
    target = role + 10 < n ? n - 10 : std::min(role + 10, n);
    RoleAnimation();
}

void LoongRole::RoleAnimation() {
    const int n = static_cast<int>(path_.size());
    const int role = *places_.RoleIndex;
    if (role >= *places_.TargetRoleIndex) return RoleAnimationFinish(Point(role));
    if (role + 1 < n) {
        const engine::Vec3 next = Point(role + 1);
        if (next.x != Point(role).x) Face(next.x < Point(role).x ? kScale : -kScale);
        return WalkTo(next + kOffset, false);
    }
    const engine::Vec3 stop = LastStop();
    Face(stop.x >= Point(n - 1).x ? -kScale : kScale);
    WalkTo(stop, true);
}

// 81 beyond the last point the way the path last went, and 55 lower.
engine::Vec3 LoongRole::LastStop() const {
    const int n = static_cast<int>(path_.size());
    const engine::Vec3 last = Point(n - 1);
    const float ahead = last.x < Point(n - 2).x ? -kLastStopAhead : kLastStopAhead;
    return last + engine::Vec3{ahead, -kLastStopBelow, 0};
}

void LoongRole::Face(float x) { node()->SetLocalScale({x, kScale, kScale}); }

void LoongRole::WalkTo(engine::Vec3 stop, bool last) {
    PlayRoleAnimation("walk", true);
    // A new target can arrive in mid-walk. Two walks at once would each raise the index on
    // completion.
    engine::Tweens::Kill(node());
    const float time = engine::Vec3::Distance(node()->localPosition(), stop) / kSpeed;
    const engine::Handle<LoongRole> self = handle<LoongRole>();
    engine::Tweens::LocalMove(node(), stop, time).SetEase(engine::Ease::Linear).OnComplete([self, stop, last] {
        LoongRole* role = self.get();
        if (!role) return;
        // The last stop is where the role stays, so the stand offset is taken off first.
        if (last) return role->RoleAnimationFinish(stop - kOffset);
        role->node()->SetLocalPosition(stop);
        *role->places_.RoleIndex += 1;
        role->RoleAnimation();
    });
}

void LoongRole::RoleAnimationFinish(engine::Vec3 p) {
    engine::Tweens::Kill(node());
    const engine::Vec3 back = Point(*places_.RoleIndex - 1);
    Face(back.x >= node()->localPosition().x ? -kScale : kScale);
    node()->SetLocalPosition(p + kOffset);
    PlayRoleAnimation("stand-stand", true);
}

void LoongRole::PlayRoleAnimation(const std::string& name, bool loop) {
    // Each point of a walk asks for "walk" again; without this check the loop would restart at
    // every point.
    if (name == *places_.RoleAnimationName) return;
    *places_.RoleAnimationName = name;
    LoongBundleObjects::Play(skeleton_, name, loop);
}

}  // namespace game
