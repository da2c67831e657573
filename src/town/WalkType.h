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

}  // namespace game
