#pragma once

namespace game {

// The base of every table row: rows are found by this id.
struct ExcelItemBase {
    int Id = 0;
};

}  // namespace game
