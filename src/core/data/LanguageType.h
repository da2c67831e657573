#pragma once

namespace game {

// Text language; saved as its number.
enum class LanguageType : int {
    English = 0,
    Chinese = 1,
    French = 2,
    German = 3,
    Japanese = 4,
    Italian = 5,
    Portuguese = 6,
    Chinesetraditional = 7,
    Korean = 8,
    Spanish = 9,
    Russian = 10,
};

}  // namespace game
