#pragma once

namespace game {

// How a character walks; each has its own clip (RoleBase::WalkClip).
enum class WalkType : int {
    None = 0,
    Decadent = 1,
    Run = 2,
    Becareful = 3,
    Box = 4,
    Dog = 5,
    Talk = 6,
};

// Readers take 0..Talk and keep the default for anything else.
constexpr WalkType EnumLast(WalkType) { return WalkType::Talk; }

}  // namespace game
