#pragma once

namespace game {

// One FAQ question and its answer, both language rows.
struct QuestionItemData {
    int Title = 0;
    int Content = 0;
};

}  // namespace game
