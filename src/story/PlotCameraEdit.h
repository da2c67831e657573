#pragma once

#include "core/data/CharacterType.h"
#include "engine/Math.h"

namespace game {

// A plot step: where the town camera goes, or whom it follows.
struct PlotCameraEdit {
    CharacterType Type = CharacterType::None;
    engine::Vec3 Position{};
    float Time = 0.5f;            // seconds of the move
    float OrthographicSize = 0;   // 0 keeps the current size

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Position", Position);
        v("Time", Time);
        v("OrthographicSize", OrthographicSize);
    }

    // The value that means "no camera move in this step".
    bool IsNone() const {
        return Type == CharacterType::None && Position == engine::Vec3{} && OrthographicSize == 0;
    }
};

}  // namespace game
