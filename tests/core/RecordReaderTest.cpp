// Every text kept under tests/ (fixtures and the fuzz corpora) reads as a player record the
// same through the streaming reader as through the tree it replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data/PlayerData.h"
#include "engine/Log.h"

namespace {

// Turns one text into a string that holds the whole record and the rejected count, so the two
// readers agree only if both match. A text that cannot be read gives the same words on either
// path, which makes failing alike count as equal.
std::string ReadWith(std::string_view text, bool stream) {
    game::PlayerData record;
    engine::TreeRead read;
    if (stream) {
        read = engine::json_detail::StreamDocument(text, record, false);
    } else {
        const auto tree = engine::json_detail::ParseOrdered(text);
        if (!tree) return "not read";
        read = engine::Json::ReadTree(*tree, record);
    }
    if (!read.shaped) return "not read";
    return record.ToString() + " rejected " + std::to_string(read.rejected);
}

TEST(RecordReader, EveryTextUnderTestsReadsAsBefore) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const std::filesystem::path tests = std::filesystem::path(MG_TEST_DATA_DIR).parent_path();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tests)) {
        const auto& path = entry.path();
        // Corpus files are taken whatever their extension; elsewhere only .json files are.
        const bool corpus = path.string().find("/fuzz/corpus/") != std::string::npos;
        if (!entry.is_regular_file() || (!corpus && path.extension() != ".json")) continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(ReadWith(text.str(), true), ReadWith(text.str(), false)) << path;
        ++files;
    }
    // Without a lower bound, a wrong directory with nothing to compare would pass.
    EXPECT_GE(files, 15);
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
}

}  // namespace
