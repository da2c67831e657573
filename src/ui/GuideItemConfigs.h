#pragma once

#include <nlohmann/json.hpp>

#include "core/data/CharacterType.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace game {

// One tutorial step. Features write the position fields (and the control to lift) from their
// live layout just before showing the step; the values stay until the next write.
struct GuideItemConfigs {
    float Interval = 0;
    int Index = 0;
    bool IsTalk = false;
    engine::Vec3 TalkPosition{};
    CharacterType RoleType = CharacterType::None;
    int LanguageId = 0;
    bool IsAnimation = true;
    bool IsFinishAnimation = false;
    bool IsBlack = false;
    engine::Vec2 Size{};
    engine::Vec2 Position{};
    bool IsFinger = false;
    engine::Vec3 FingerPosition{};
    bool IsFingerAnimation = true;
    engine::Vec3 StartFingerPosition{};
    engine::Vec3 FinishFingerPosition{};
    bool IsArrow = false;
    engine::Vec3 ArrowAngle{};
    engine::Vec3 StartArrowPosition{};
    engine::Vec3 FinishArrowPosition{};
    bool IsUp = false;
    engine::NodeHandle UpTransfrom;
    bool IsButton = false;

    // The asset's fields in table order; the control to lift is never read from the asset.
    template <class V>
    void Fields(V& v) {
        v("Interval", Interval);
        v("Index", Index);
        v("IsTalk", IsTalk);
        v("TalkPosition", TalkPosition);
        v("RoleType", RoleType);
        v("LanguageId", LanguageId);
        v("IsAnimation", IsAnimation);
        v("IsFinishAnimation", IsFinishAnimation);
        v("IsBlack", IsBlack);
        v("Size", Size);
        v("Position", Position);
        v("IsFinger", IsFinger);
        v("FingerPosition", FingerPosition);
        v("IsFingerAnimation", IsFingerAnimation);
        v("StartFingerPosition", StartFingerPosition);
        v("FinishFingerPosition", FinishFingerPosition);
        v("IsArrow", IsArrow);
        v("ArrowAngle", ArrowAngle);
        v("StartArrowPosition", StartArrowPosition);
        v("FinishArrowPosition", FinishArrowPosition);
        v("IsUp", IsUp);
        v("IsButton", IsButton);
    }

    // Lifts `control` and points the finger at it, in the local space of `space`.
    void PointAt(engine::Node& control, const engine::Node& space, engine::Vec3 offset = {});

    // A row of the shipped asset; a field that is missing keeps its new-row value and one of the
    // wrong shape does too, with a warning naming the step and the first such field.
    static GuideItemConfigs FromJson(const nlohmann::json& row, int step);
};

}  // namespace game
