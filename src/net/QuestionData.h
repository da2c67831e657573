#pragma once

#include <vector>

#include "net/QuestionItemData.h"

namespace game {

// One FAQ group: its title row and its questions.
struct QuestionData {
    int Associated = 0;
    std::vector<QuestionItemData> Childs;
};

}  // namespace game
