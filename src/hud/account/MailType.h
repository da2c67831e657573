#pragma once

namespace game {

// The three forms of the details panel.
enum class MailType : int { Mail = 0, Fedback = 1, FillIn = 2 };

}  // namespace game
