#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// A board's saved list as the board wrote it before its drops moved into the shared engine,
// kept in tests/data/saved_boards/<name>.json; empty when the file is missing.
inline std::string SavedBoardRecord(const std::string& name) {
    std::ifstream in(std::string(MG_TEST_DATA_DIR) + "/saved_boards/" + name + ".json");
    std::ostringstream text;
    text << in.rdbuf();
    std::string record = text.str();
    while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) record.pop_back();
    return record;
}

}  // namespace testing_support
