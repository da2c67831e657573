#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/TweenSequenceRef.h"
#include "ui/CheckerboardType.h"

namespace game {

// The wipe that covers the switch between the town and a board: its material's texture
// scale grows until the screen is covered, holds, and shrinks again.
class Transition : public engine::Behaviour {
public:
    static constexpr float kCoverTime = 0.5f;
    static constexpr float kHoldTime = 0.15f;
    static constexpr float kOpenTime = 0.4f;
    static constexpr float kCovered = 100;

    std::shared_ptr<engine::Material> MaskMaterial;

    void Init();
    // `call` runs when the screen is covered, `func` when it has opened again.
    void Show(bool enter, std::function<void()> call, std::function<void()> func, CheckerboardType type);
    void UpdateTextureAndColor(CheckerboardType type);
    void OnDestroy() override;

private:
    void SetScale(float value);

    engine::TweenSequenceRef wipe_;
};

}  // namespace game
