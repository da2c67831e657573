#pragma once

namespace game {

// Which event's record an event team ranking answer writes its rank into.
enum class PreviewType : int {
    Halloween = 0,
    ThanksGiving = 1,
    Alice = 2,
    Wizard = 3,
    Easter = 4,
};

}  // namespace game
