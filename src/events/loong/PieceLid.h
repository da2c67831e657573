#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Component.h"

namespace engine {
class Image;
class Material;
class Node;
}  // namespace engine

namespace game {

// The lid on a turret slot after a landing: it slides, tilts open on its own copy of the skew
// material and fades, about 0.3 s; its callback runs exactly once, also when cut short.
class PieceLid : public engine::Behaviour {
public:
    static constexpr const char* kMaterial = "LoongLidSkew";
    static constexpr const char* kSkew = "_SkewX";
    static constexpr float kStep = 0.1f;

    engine::Image* Photo1 = nullptr;
    engine::Image* Photo2 = nullptr;
    engine::Image* Photo3 = nullptr;
    std::shared_ptr<engine::Material> Material;
    std::function<void(int)> Call;
    int TurretIndex = 0;

    void Init(int color, int code, int index, std::function<void(int)> call);
    // Stops the lid and runs its callback, once.
    void GameDestory();
    const std::shared_ptr<engine::Material>& material() const { return material_; }

private:
    void StartAnimation();
    void SecondAnimation();
    void ThreeAnimation();
    void FinishAnimation();

    std::shared_ptr<engine::Material> material_;  // this lid's own copy
};

}  // namespace game
