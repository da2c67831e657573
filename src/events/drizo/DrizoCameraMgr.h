#pragma once

#include <memory>

#include "engine/Component.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

// The water's camera draws into a texture as large as the canvas, which the water material
// reads as "_MainTex", so the drops are seen through that material.
class DrizoCameraMgr : public engine::Behaviour {
public:
    static constexpr const char* kMaterial = "DrizoWater";
    static constexpr int kDepthBits = 24;

    engine::Camera* DrizoCamera = nullptr;
    std::shared_ptr<engine::Material> TextureWithShader;
    std::shared_ptr<engine::RenderTexture> TextureRenderer;

    void Awake() override;
    void Init();
};

}  // namespace game
