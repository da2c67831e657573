#pragma once

#include <string>
#include <string_view>

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace game {

// Objects and pictures of the battle from the Loong bundle. A missing bundle or asset is an
// error line and an empty result, so the callers fall back instead of faulting.
class LoongBundleObjects {
public:
    static engine::Node* Instantiate(std::string_view name, engine::Node* parent);
    // The bundle's picture `sprite` ("monster_3") on `image`, at native size.
    static void SetSprite(engine::Image* image, const std::string& sprite);
    // The node's skeleton, loaded from the bundle's "skeleton/<name>" the first time.
    static engine::SkeletonAnimation* Skeleton(engine::Node* node, std::string_view name);
    // An animation on track 0 when the skeleton has it; a skeleton without data stands still.
    static void Play(engine::SkeletonAnimation* skeleton, std::string_view animation, bool loop);
    // Every child of `parent` at once: its animation stopped, its tweens killed, destroyed.
    static void DestroyChildren(engine::Node* parent);
};

}  // namespace game
