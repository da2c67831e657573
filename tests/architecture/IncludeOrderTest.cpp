// Holds the folders of src/ to the order drawn in docs/architecture.md: a file may include its
// own folder and the folders below it, never one above, so the subsystems stay untangled as
// events plug in.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bottom to top. Folders on one floor may include each other.
const std::vector<std::vector<std::string>> kFloors = {
    {"engine"}, {"core"}, {"net"}, {"ui"}, {"hud"}, {"town"}, {"board"}, {"story"}, {"store"}, {"events"}, {"game"}, {"app"},
};

// Headers any floor may include, kept on purpose; each says why.
constexpr std::array kAllowed{
    // The director: it runs every subsystem's start-up, so it stands on the composition floor,
    // and its header (engine and core only) is the game's shared state that every floor reads.
    "game/GameMgr.h",
};

int FloorOf(const std::string& folder) {
    for (size_t i = 0; i < kFloors.size(); ++i)
        if (std::find(kFloors[i].begin(), kFloors[i].end(), folder) != kFloors[i].end()) return static_cast<int>(i);
    return -1;
}

fs::path SourceRoot() { return fs::path(MG_TEST_DATA_DIR).parent_path().parent_path() / "src"; }

struct Include {
    std::string file;
    std::string target;
};

// The quoted target of an `#include "..."` line, or empty.
std::string QuotedInclude(const std::string& line) {
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) return {};
    const size_t open = line.find('"', hash + 8);
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

// Read once: every test walks the same tree.
const std::vector<Include>& ReadIncludes() {
    static const std::vector<Include> all = [] {
        std::vector<Include> found;
        const fs::path root = SourceRoot();
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (std::string line; std::getline(in, line);) {
                if (std::string target = QuotedInclude(line); !target.empty()) found.push_back({file, std::move(target)});
            }
        }
        return found;
    }();
    return all;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

bool IsAllowed(const Include& inc) {
    return std::find(kAllowed.begin(), kAllowed.end(), inc.target) != kAllowed.end();
}

TEST(IncludeOrderTest, EveryFolderOfSrcHasAFloor) {
    for (const auto& entry : fs::directory_iterator(SourceRoot())) {
        if (entry.is_directory()) {
            EXPECT_GE(FloorOf(entry.path().filename().string()), 0) << entry.path().filename() << " has no floor";
        }
    }
}

TEST(IncludeOrderTest, NoFileIncludesAFolderAboveItsOwn) {
    const auto& includes = ReadIncludes();
    ASSERT_GT(includes.size(), 1000u) << "the source tree was not found at " << SourceRoot();
    for (const auto& inc : includes) {
        if (inc.target.find('/') == std::string::npos) continue;
        const int from = FloorOf(FolderOf(inc.file));
        const int to = FloorOf(FolderOf(inc.target));
        if (to < 0) continue;  // a library header such as <nlohmann/json.hpp> written with quotes
        if (to > from && !IsAllowed(inc)) ADD_FAILURE() << inc.file << " includes " << inc.target << ", a floor above its own";
    }
}

TEST(IncludeOrderTest, TheEngineNamesNoGameCode) {
    for (const auto& inc : ReadIncludes()) {
        const bool gameCode = inc.target.find('/') != std::string::npos && FloorOf(FolderOf(inc.target)) > 0;
        if (FolderOf(inc.file) == "engine") {
            EXPECT_FALSE(gameCode) << inc.file << " includes " << inc.target;
        }
    }
}

// An allowance that no longer matches an include is stale and hides nothing; drop it.
TEST(IncludeOrderTest, EveryAllowanceIsStillUsed) {
    const auto& includes = ReadIncludes();
    for (const std::string_view allowed : kAllowed) {
        const bool used = std::any_of(includes.begin(), includes.end(), [&](const Include& inc) {
            return inc.target == allowed && FloorOf(FolderOf(inc.file)) < FloorOf(FolderOf(inc.target));
        });
        EXPECT_TRUE(used) << allowed;
    }
}

// The allowed headers pull nothing from above the core in after them.
TEST(IncludeOrderTest, AnAllowedHeaderIncludesOnlyTheCoreAndTheEngine) {
    for (const auto& inc : ReadIncludes()) {
        if (std::find(kAllowed.begin(), kAllowed.end(), inc.file) == kAllowed.end()) continue;
        EXPECT_LE(FloorOf(FolderOf(inc.target)), FloorOf("core")) << inc.file << " includes " << inc.target;
    }
}

}  // namespace
