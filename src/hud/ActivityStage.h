#pragma once

namespace game {

// Where a staged event stands, as the HUD works it out each second.
enum class ActivityStage : int { None = 0, Notice = 1, Ing = 2, End = 3 };

}  // namespace game
