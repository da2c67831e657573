#pragma once

namespace game {

struct ToolPackRow;

// The tool packs of Garden (scissors, "1030_1_" tags, reported) and Search.
class DigPackRows {
public:
    static const ToolPackRow& Garden();
    static const ToolPackRow& Search();
};

}  // namespace game
