#pragma once

namespace game {

// Why the Sports panel opens: from a button, after the balance panel, or to play a finished order.
enum class SportsPanelStatus { None = 0, Begin = 1, Animation = 2 };

}  // namespace game
