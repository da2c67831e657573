// Holds the folders of src/ to the order drawn in docs/architecture.md: a file may include its
// own folder and the folders below it, never one above, so the subsystems stay untangled as
// events plug in.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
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

// The events floor holds sibling folders that may not lean on each other: an event's folder
// includes `common/` (what several events use) and its own family's engine, never another
// event's folder. A family keeps its engine beside its events' folders; the engine names none of
// them (each event hands its rows to the engine from its own module).
struct Family {
    std::string name;
    std::vector<std::string> engines;  // folders under events/ that hold the family's engine
};
const std::vector<Family> kFamilies = {
    {"pass_boards", {"pass_boards", "pass_boards/engine", "pass_boards/cards", "pass_panels"}},
    {"puzzles", {"puzzles", "puzzles/common"}},
};

// Includes between event folders kept on purpose; each says why.
const std::vector<std::pair<std::string, std::string>> kEventAllowed = {
    // The Farm's unlocked cells become the Easter board's pieces, made by the board events' factory.
    {"events/pass_boards/farm/FarmPanel.cpp", "events/board_events/BoardEventRow.h"},
    {"events/pass_boards/farm/FarmPanel.cpp", "events/board_events/EventPieceFactory.h"},
    // The dig-down end list merges and picks leftover pieces by the pass events' end-list rules.
    {"events/archaeology/ArchaeologyEnd.cpp", "events/pass_panels/PassRewardList.h"},
    // The dig-down board keeps a home of its own but is a board of the pass-board engine.
    {"events/archaeology/ArchaeologyPanel.h", "events/pass_boards/engine/PassBoardPanel.h"},
    {"events/archaeology/ArchaeologyPanel.cpp", "events/pass_boards/engine/PassPiece.h"},
    {"events/archaeology/ArchaeologyPanelDigging.cpp", "events/pass_boards/engine/PassPiece.h"},
    {"events/archaeology/ArchaeologyPanelTrack.cpp", "events/pass_boards/engine/PassPiece.h"},
    {"events/archaeology/ArchaeologyPanelTrack.cpp", "events/pass_boards/engine/PassBoardFlights.h"},
    {"events/archaeology/ArchaeologyRegistry.cpp", "events/pass_boards/engine/PassPiece.h"},
    // The dig boards' start panels are the pass events' start panel over rows of their own.
    {"events/garden/DigRegistry.cpp", "events/pass_panels/PassFamily.h"},
    {"events/archaeology/ArchaeologyPanels.cpp", "events/pass_panels/PassFamily.h"},
};

// Where a path under events/ belongs: "common", a family's engine ("pass_boards"), one of its
// events ("pass_boards/cake"), or an event or family of twins of its own ("pinball").
struct EventHome {
    std::string unit;
    std::string family;  // the family of an event or an engine; empty otherwise
    bool engine = false;
};

EventHome HomeOf(const std::string& path) {
    const std::string rest = path.substr(std::string("events/").size());
    const size_t slash = rest.find('/');
    const std::string top = rest.substr(0, slash);
    const size_t second = slash == std::string::npos ? slash : rest.find('/', slash + 1);
    const std::string sub = second == std::string::npos ? top : rest.substr(0, second);
    for (const Family& f : kFamilies) {
        if (std::find(f.engines.begin(), f.engines.end(), sub) != f.engines.end()) return {f.name, f.name, true};
        if (top == f.name) return {sub, f.name, false};
    }
    return {top, "", false};
}

bool EventIncludeAllowed(const Include& inc) {
    const EventHome from = HomeOf(inc.file);
    const EventHome to = HomeOf(inc.target);
    if (to.unit == "common" || to.unit == from.unit) return true;
    if (from.unit == "common") return false;
    if (!from.family.empty() && from.family == to.family && to.engine) return true;
    return std::find(kEventAllowed.begin(), kEventAllowed.end(), std::make_pair(inc.file, inc.target)) != kEventAllowed.end();
}

// The shared tables on the floors under the events name no event: each event's module hands its
// rows (its top bar row, button, openers, tutorial steps, reward kinds, board ticks) to them at
// install. These events' rows all come from their modules; an event joins the list once its
// last row has moved.
const std::vector<std::string> kModuleRowEvents = {"Pinball", "Binggo", "Loong", "Screw", "Jigsaw", "Maze",
                                                   "ChristmasTree", "DoubleStore", "Bailey", "Find"};
const std::vector<std::string> kSharedFloors = {"hud", "ui", "board", "core", "game"};
// The player's records and the server's schedules carry the names they were given: the save
// format and the server's keys.
const std::vector<std::string> kRecordFolders = {"core/data/", "core/schedule/"};

// What the shared floors keep naming on purpose, each with its reason; "*" is every event.
struct NameAllowed {
    std::string file;
    std::string event;
};
const std::vector<NameAllowed> kNamesAllowed = {
    // The activity ids' one list.
    {"core/Activity.h", "*"},
    // The configuration's named constants (animation ids, level caps, prefab names).
    {"core/ConfigMgr.h", "*"},
    // The panel manager's openers keep their given names (Show<Panel>) on CanvasMgr.
    {"ui/EventOpenerList.h", "*"},
    // The composition floor's one list of modules.
    {"game/Game.cpp", "*"},
    // The initialisers' row type stands on the composition floor with the parameters' reader and
    // the services it hands each row, so the rows cannot come from the modules yet.
    {"game/EventInitialisers.cpp", "*"},
    // The reward kinds, whose numbers are saved and sent by the server.
    {"core/CommodityType.h", "Pinball"},
    // The main board's token flights keep their given names (JigsawAnimation, MazeAnimation).
    {"board/CheckerboardPanel.h", "Jigsaw"},
    {"board/CheckerboardPanel.h", "Maze"},
    // The turret game's own bundle among those loaded at start-up, its levels' table and row type,
    // and the panel manager's own canvas and parent for its panels.
    {"core/AssetBundleMgr.h", "Loong"},
    {"game/Loading.cpp", "Loong"},
    {"core/GameDataMgr.h", "Loong"},
    {"core/GameDataMgr.cpp", "Loong"},
    {"core/LoongGameConfigsExcelItem.h", "Loong"},
    {"ui/CanvasMgr.h", "Loong"},
    {"ui/CanvasMgr.cpp", "Loong"},
    // The panel manager's pending checks keep their given names in their fixed order
    // (CheckChristmasTree), and the board its given clean-up of the tree's pieces.
    {"ui/CanvasMgr.cpp", "ChristmasTree"},
    {"board/CheckerboardPanel.h", "ChristmasTree"},
    // The top bar's given stage field (BaileyStage) and the buttons whose countdown text is
    // <Event>Text; Bailey is also a story character, whose name the dialogue panel keeps.
    {"hud/Interface.h", "Bailey"},
    {"hud/EventButtons.cpp", "Bailey"},
    {"ui/DialoguePanel.cpp", "Bailey"},
    // The pending check CheckFind in the panel manager's fixed list, and the headless runner's
    // opener of the hidden-object scene, which opens it as the Find event's panel plays it.
    {"ui/CanvasMgr.cpp", "Find"},
    {"game/PanelOpeners.cpp", "Find"},
};

// An event whose plain name is also a common word ("Find" in FindChild and Find()) is named only
// by the identifiers that are its own, each a whole token.
const std::vector<std::pair<std::string, std::vector<std::string>>> kEventIdentifiers = {
    {"Find", {"FindData", "FindPanel", "FindEvent", "FindModule", "FindRules", "FindRegistry", "FindBtn", "OnClickedFindBtn",
              "ShowFindPanel", "CheckFind", "Activity::Find", "\"Find\""}},
};

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// `token` stands in `text` not as part of a longer identifier.
bool HasToken(std::string_view text, std::string_view token) {
    for (size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, at + 1)) {
        const bool startsFree = at == 0 || !IdentifierChar(token.front()) || !IdentifierChar(text[at - 1]);
        const size_t end = at + token.size();
        const bool endsFree = end == text.size() || !IdentifierChar(token.back()) || !IdentifierChar(text[end]);
        if (startsFree && endsFree) return true;
    }
    return false;
}

bool NamesEvent(std::string_view text, const std::string& event) {
    const auto own = std::find_if(kEventIdentifiers.begin(), kEventIdentifiers.end(), [&](const auto& e) { return e.first == event; });
    if (own == kEventIdentifiers.end()) return text.find(event) != std::string_view::npos;
    return std::any_of(own->second.begin(), own->second.end(), [&](const std::string& id) { return HasToken(text, id); });
}

bool NameAllowedIn(const std::string& file, const std::string& event) {
    return std::any_of(kNamesAllowed.begin(), kNamesAllowed.end(),
                       [&](const NameAllowed& a) { return a.file == file && (a.event == "*" || a.event == event); });
}

// Every source file of the shared floors with its text, read once.
const std::vector<std::pair<std::string, std::string>>& SharedSources() {
    static const std::vector<std::pair<std::string, std::string>> all = [] {
        std::vector<std::pair<std::string, std::string>> found;
        const fs::path root = SourceRoot();
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (std::find(kSharedFloors.begin(), kSharedFloors.end(), FolderOf(file)) == kSharedFloors.end()) continue;
            if (std::any_of(kRecordFolders.begin(), kRecordFolders.end(), [&](const std::string& f) { return file.starts_with(f); }))
                continue;
            std::ifstream in(entry.path());
            found.emplace_back(file, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        return found;
    }();
    return all;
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

TEST(IncludeOrderTest, AnEventFolderIncludesOnlyCommonItsFamilysEngineAndItself) {
    const auto& includes = ReadIncludes();
    for (const auto& inc : includes) {
        if (FolderOf(inc.file) != "events" || FolderOf(inc.target) != "events") continue;
        EXPECT_TRUE(EventIncludeAllowed(inc)) << inc.file << " includes " << inc.target << ", another event's folder";
    }
    for (const auto& [file, target] : kEventAllowed) {
        const bool used = std::any_of(includes.begin(), includes.end(),
                                      [&](const Include& inc) { return inc.file == file && inc.target == target; });
        EXPECT_TRUE(used) << file << " -> " << target << " is allowed but no longer included";
    }
}

TEST(IncludeOrderTest, EventHomesTellEventsFromEngines) {
    struct Case {
        const char* path;
        const char* unit;
        bool engine;
    };
    for (const Case& c : std::vector<Case>{{"events/pinball/PinballPanel.h", "pinball", false},
                                           {"events/loong/battle/Turret.h", "loong", false},
                                           {"events/common/EventPool.h", "common", false},
                                           {"events/pass_boards/cake/CakePanel.h", "pass_boards/cake", false},
                                           {"events/pass_boards/engine/PassBoard.h", "pass_boards", true},
                                           {"events/pass_boards/PassBoardsModule.h", "pass_boards", true},
                                           {"events/pass_panels/PassPanel.h", "pass_boards", true},
                                           {"events/puzzles/common/PuzzleLives.h", "puzzles", true},
                                           {"events/puzzles/screw/ScrewPanel.h", "puzzles/screw", false}}) {
        const EventHome home = HomeOf(c.path);
        EXPECT_EQ(home.unit, c.unit) << c.path;
        EXPECT_EQ(home.engine, c.engine) << c.path;
    }
    const Include crossing{"events/pinball/PinballPanel.cpp", "events/binggo/BinggoPanel.h"};
    EXPECT_FALSE(EventIncludeAllowed(crossing));
    const Include sibling{"events/puzzles/screw/ScrewPanel.cpp", "events/puzzles/triple/TriplePanel.h"};
    EXPECT_FALSE(EventIncludeAllowed(sibling));
    const Include upward{"events/common/EventPool.cpp", "events/puzzles/common/PuzzleLives.h"};
    EXPECT_FALSE(EventIncludeAllowed(upward));
    const Include engineToEvent{"events/pass_panels/PassEvents.cpp", "events/pass_boards/cake/CakePanel.h"};
    EXPECT_FALSE(EventIncludeAllowed(engineToEvent));
    const Include eventToEngine{"events/pass_boards/cake/CakeRows.cpp", "events/pass_panels/PassFamily.h"};
    EXPECT_TRUE(EventIncludeAllowed(eventToEngine));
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

namespace {

TEST(IncludeOrderTest, NoSharedTableNamesAnEventWhoseRowsComeFromItsModule) {
    const auto& sources = SharedSources();
    ASSERT_GT(sources.size(), 100u) << "the source tree was not found at " << SourceRoot();
    for (const auto& [file, text] : sources)
        for (const std::string& event : kModuleRowEvents)
            if (NamesEvent(text, event) && !NameAllowedIn(file, event))
                ADD_FAILURE() << file << " names " << event << "; its module hands the table its rows at install";
}

// A common word that is an event's name counts only as that event's own identifiers.
TEST(IncludeOrderTest, ACommonWordNamesItsEventOnlyAsTheEventsIdentifier) {
    struct Case {
        const char* text;
        bool names;
    } const cases[] = {
        {"node->FindChild(\"Icon\")", false},  {"rows.Find(activity)", false},  {"void FindInfo();", false},
        {"m.ShowFindPanel();", true},           {"Id(Activity::Find)", true},   {".name = \"Find\"", true},
        {"RecordOf(p.FindData)", true},         {"FindDataOld", false},         {"\"CheckFind\",", true},
    };
    for (const Case& c : cases) EXPECT_EQ(NamesEvent(c.text, "Find"), c.names) << c.text;
    EXPECT_TRUE(NamesEvent("PinballPanel", "Pinball")) << "other names stay substrings";
}

// A name allowed in a file that no longer holds it hides nothing; drop it.
TEST(IncludeOrderTest, EveryAllowedEventNameIsStillThere) {
    const auto& sources = SharedSources();
    for (const NameAllowed& allowed : kNamesAllowed) {
        const auto it = std::find_if(sources.begin(), sources.end(), [&](const auto& s) { return s.first == allowed.file; });
        ASSERT_NE(it, sources.end()) << allowed.file << " is allowed but gone";
        const bool named = std::any_of(kModuleRowEvents.begin(), kModuleRowEvents.end(), [&](const std::string& event) {
            return (allowed.event == "*" || allowed.event == event) && NamesEvent(it->second, event);
        });
        EXPECT_TRUE(named) << allowed.file << " -> " << allowed.event << " is allowed but no longer named there";
    }
}

}  // namespace
