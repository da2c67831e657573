/*
 * Cross-checks the shipped tables and the JSON configurations: an id, length or text that one of
 * them names is looked up in another. The tables are read once through Shipped and shared by all
 * the tests, while ReadJson fetches the configurations each test needs. Most checks append to the
 * fixture's fault list and let the test run on; SetUp stops a test whose tables did not load, and
 * TearDown turns a list that is not empty into one failure. ASSERT is kept for conditions that the
 * steps after it depend on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CommodityType.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "core/data/PieceFunctionType.h"
#include "core/data/PieceType.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "ui/GuideClickTable.h"
#include "ui/GuideConfigs.h"

// Every id that the shipped content names must resolve: rewards, order targets, producer
// outputs, tutorial steps the game shows and language rows. Each test lists all the
// faults it finds, so one run shows the whole repair.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using game::PieceFunctionType;

// Initialised at run time, so other static initialisers must not rely on it; here it is read only
// inside test bodies.
const fs::path kAssets = MG_ASSET_DIR;

// Tutorial steps that the game's own code shows (board, strip, chest, order cards, info bar,
// HUD, mission panel, the first-game step 0); steps the overlay's buttons chain to are added
// from the click table.
const std::set<int> kStepsTheGameShows = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 17, 18, 19,
                                          20, 21, 41, 47, 48, 53, 59, 60, 89, 90, 98, 100, 105, 115, 150, 151, 152,
                                          // the board events: the start at the HUD, the exchange track, the board
                                          178, 179, 180, 181, 202, 203, 204, 205, 212, 213, 214, 215,
                                          // the Peak race: its ranking, its store
                                          87, 88, 91, 92,
                                          // the dig-down board: its opening, digs, toolbox and track
                                          192, 193, 194, 195, 196, 197};

// Gives nothing both for a file that does not open and for one that does not parse, so a caller
// cannot tell the two apart.
std::optional<json> ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    // The false turns off parse exceptions; bad text then comes back as a discarded value, which
    // has to be tested before the tree is used.
    json tree = json::parse(in, nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

// Each line gets its own break and indent in front, so the result can follow a heading directly,
// and no lines give an empty string.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

// The shipped tables, read once for all the checks.
struct ShippedTables {
    game::GameDataMgr tables;
    bool loaded = false;
};

// The first caller loads the tables and the result is kept for the whole run. A failed load is
// kept too and not tried again, so every fixture test then fails in SetUp.
const ShippedTables& Shipped() {
    static const ShippedTables shipped = [] {
        ShippedTables s;
        // The result is stored for SetUp to assert on, because ASSERT macros cannot be used in a
        // function that returns a value, as this lambda does.
        s.loaded = s.tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR));
        return s;
    }();
    return shipped;
}

// GoogleTest builds a new fixture object for each test, so one test's faults never reach another.
// The tables are the shared part, and they are reached only through const references.
class ContentTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so no test walks tables that
    // were only partly read.
    void SetUp() override { ASSERT_TRUE(Shipped().loaded) << "a shipped table could not be read"; }
    // Runs even when an ASSERT has ended the body early, so the faults gathered up to that point
    // are still printed.
    void TearDown() override { EXPECT_TRUE(faults_.empty()) << faults_.size() << " fault(s):" << Join(faults_); }

    static const game::GameDataMgr& T() { return Shipped().tables; }
    void Fault(const std::string& what) { faults_.push_back(what); }

    bool IsItem(int id) const { return T().MergeItemInfoExcelData.GetExcelItem(id) != nullptr; }
    // Gives 0 no special meaning: where a field uses 0 for "none", the caller must filter it
    // first, as the checks on LevelupId and Card do. A JSON key that is absent usually arrives
    // here as 0.
    void NeedItem(int id, const std::string& where) {
        if (!IsItem(id)) Fault(where + ": item " + std::to_string(id) + " has no merge item row");
    }
    // An empty list passes, so callers that need at least one id check for that themselves.
    void NeedItems(const std::vector<int>& ids, const std::string& where) {
        for (const int id : ids) NeedItem(id, where);
    }
    // Goods of a known kind and a count; pieces name merge items.
    void NeedGoods(const json& goods, const std::string& where) {
        for (const auto& good : goods) {
            // An absent Type becomes -1 and an absent Count becomes 0, and both values fall
            // outside what is accepted, so a missing key is reported like a wrong one.
            const int type = good.value("Type", -1);
            // Kinds 0 to 35 are accepted, both ends included; a new kind above that needs this
            // bound raised.
            if (type < 0 || type > 35) Fault(where + ": kind " + std::to_string(type) + " is unknown");
            if (type == 2) NeedItem(good.value("ItemId", 0), where);
            if (good.value("Count", 0) < 1) Fault(where + ": a good of no count");
        }
    }
    // Tells a missing row from one with an empty English text. The second test sits in the else
    // branch because it reads through the pointer.
    void NeedText(int id, const std::string& where) {
        const game::LanguageExcelItem* row = T().GetLanuageItem(id);
        if (!row) Fault(where + ": language row " + std::to_string(id) + " is missing");
        else if (row->English.empty()) Fault(where + ": language row " + std::to_string(id) + " has no English text");
    }
    // Works for any table that has an items list whose rows carry an Id.
    template <class Table>
    void NeedUniqueIds(const Table& table, const std::string& name) {
        // The first row with an id enters the set, and each later one with the same id is a fault:
        // an id used three times is reported twice.
        std::set<int> seen;
        for (const auto& row : table.items)
            if (!seen.insert(row.Id).second) Fault(name + ": id " + std::to_string(row.Id) + " appears twice");
    }
    // Shared by the event order tables, whose rows must have TargetIds, RewardId and PostTask. An
    // order's target list may be empty here, unlike in the main order table.
    template <class Table>
    void NeedEventOrders(const Table& table, const std::string& name) {
        NeedUniqueIds(table, name);
        for (const auto& row : table.items) {
            const std::string where = name + " " + std::to_string(row.Id);
            NeedItems(row.TargetIds, where + " target");
            // A RewardId of 0 or less means that the order has no item reward.
            if (row.RewardId > 0) NeedItem(row.RewardId, where + " reward");
            // Following orders are looked up in the same table, so an event's order can lead only
            // to orders of that event.
            for (const int next : row.PostTask)
                if (!table.GetExcelItem(next)) Fault(where + ": next order " + std::to_string(next) + " has no row");
        }
    }

    // Filled through Fault and read only in TearDown. A test that adds to it must still return
    // normally for its later checks to run.
    std::vector<std::string> faults_;
};

// Covers the three tables that hand out merge items outside the event boards: missions, levels and
// the chest items of orders.
TEST_F(ContentTest, EveryRewardIsAMergeItem) {
    for (const auto& m : T().MissionInfoExcelData.items) {
        const std::string where = "mission " + std::to_string(m.Id);
        if (m.RewardId.empty()) Fault(where + ": no reward");
        NeedItems(m.RewardId, where + " reward");
        // RewardShow runs parallel to RewardId, with one flag for each reward, so the two lists
        // must change together.
        if (m.RewardShow.size() != m.RewardId.size()) Fault(where + ": RewardShow is not as long as RewardId");
        // Flags 0, 1, 0 pass; 1, 1, 0 mark two rewards and 0, 0, 0 mark none, and both are faults.
        if (std::count(m.RewardShow.begin(), m.RewardShow.end(), 1) != 1)
            Fault(where + ": RewardShow must mark exactly one reward as the day bar's tip");
    }
    for (const auto& s : T().GameStageInfoExcelData.items) {
        const std::string where = "level " + std::to_string(s.Id);
        if (s.RewardId.empty()) Fault(where + ": no reward");
        NeedItems(s.RewardId, where + " reward");
        // Compensation may be empty, unlike the level's reward, but whatever it names must exist.
        NeedItems(s.Compensation, where + " compensation");
    }
    for (const auto& o : T().TaskItemInfoExcelData.items)
        if (o.Card > 0) NeedItem(o.Card, "order " + std::to_string(o.Id) + " chest item");
}

// The rows are compared in the order the tables store them, so the right ids in the wrong order
// are faults as well.
TEST_F(ContentTest, MissionsAndLevelsFollowOnWithoutGaps) {
    NeedUniqueIds(T().MissionInfoExcelData, "missions");
    NeedUniqueIds(T().GameStageInfoExcelData, "levels");
    // Mission ids start at 6001; the levels further down start at 1.
    int next = 6001;
    for (const auto& m : T().MissionInfoExcelData.items) {
        if (m.Id != next) Fault("mission " + std::to_string(m.Id) + " where " + std::to_string(next) + " was due");
        // Counts on from the id found, not the one expected, so a single gap gives a single fault:
        // 6001, 6002, 6004, 6005 reports only 6004.
        next = m.Id + 1;
    }
    next = 1;
    for (const auto& s : T().GameStageInfoExcelData.items) {
        if (s.Id != next) Fault("level " + std::to_string(s.Id) + " where " + std::to_string(next) + " was due");
        // Applies to the last level as well as to those before it.
        if (s.Exp <= 0) Fault("level " + std::to_string(s.Id) + ": no experience to leave it");
        next = s.Id + 1;
    }
}

TEST_F(ContentTest, EveryOrderWantsMergeItemsAndEveryOrderNamedExists) {
    NeedUniqueIds(T().TaskItemInfoExcelData, "orders");
    for (const auto& o : T().TaskItemInfoExcelData.items) {
        const std::string where = "order " + std::to_string(o.Id);
        // An order with no targets or more than three is a fault, yet its targets are still looked
        // up so that both problems show in one run.
        if (o.TargetIds.empty() || o.TargetIds.size() > 3) Fault(where + ": wants 1 to 3 items");
        NeedItems(o.TargetIds, where + " target");
    }
    for (const auto& s : T().GameStageInfoExcelData.items)
        for (const int id : s.MergeTask)
            if (!T().TaskItemInfoExcelData.GetExcelItem(id))
                Fault("level " + std::to_string(s.Id) + ": order " + std::to_string(id) + " has no row");
    // Duel orders are checked for their targets only; the three event tables below also get the
    // checks on unique ids, rewards and following orders.
    for (const auto& o : T().PKTaskItemInfoExcelData.items) NeedItems(o.TargetIds, "duel order " + std::to_string(o.Id));
    NeedEventOrders(T().AliceTaskItemInfoExcelData, "Alice order");
    NeedEventOrders(T().WizardTaskItemInfoExcelData, "Wizard order");
    NeedEventOrders(T().EasterTaskItemInfoExcelData, "Easter order");
}

TEST_F(ContentTest, TheFirstBoardLaysMergeItemsOnDistinctCells) {
    const auto scene = ReadJson(kAssets / "configs/initScene.json");
    // The optional is tested before its contents, since reading through an empty one is undefined.
    ASSERT_TRUE(scene && scene->contains("list"));
    std::set<int> cells;
    for (const json& entry : scene->at("list")) {
        const int cell = entry.value("Index", -1);
        // Cells run from 0 to 62. The insert comes last in the condition, so a cell outside the
        // range never enters the set, and a second entry on the same cell is caught because its
        // insert fails.
        if (cell < 0 || cell > 62 || !cells.insert(cell).second) Fault("first board: cell " + std::to_string(cell));
        NeedItem(entry.value("ItemId", 0), "first board cell " + std::to_string(cell));
    }
}

// Follows every id a merge item row holds, then checks that the lists and levels beside those ids
// fit the row's kind.
TEST_F(ContentTest, ProducersBoxesAndChainsNameOnlyMergeItems) {
    NeedUniqueIds(T().MergeItemInfoExcelData, "merge items");
    for (const auto& r : T().MergeItemInfoExcelData.items) {
        const std::string where = "item " + std::to_string(r.Id);
        const auto kind = static_cast<PieceFunctionType>(r.ItemCate);
        // Empty lists pass at this point; whether a row must have outputs depends on its kind and
        // is decided below.
        NeedItems(r.GenerateIds, where + " output");
        NeedItems(r.ChangeId, where + " change");
        NeedItems(r.Input, where + " input");
        if (r.LevelupId > 0) NeedItem(r.LevelupId, where + " level-up");
        // An empty GenerateProb is allowed, but once given it needs one entry for each output:
        // three outputs with two entries is a fault.
        if (!r.GenerateProb.empty() && r.GenerateProb.size() != r.GenerateIds.size())
            Fault(where + ": GenerateProb is not as long as GenerateIds");
        // These four kinds must name outputs. Of them only Box and AutoTool must also have a
        // SpawnNum that starts at 1 or more.
        const bool gives = kind == PieceFunctionType::Tool || kind == PieceFunctionType::AutoTool ||
                           kind == PieceFunctionType::Box || kind == PieceFunctionType::PickBox;
        if (gives && r.GenerateIds.empty()) Fault(where + ": a producer or box that gives nothing");
        // The emptiness test has to come before SpawnNum[0], which does not exist in an empty
        // list.
        if ((kind == PieceFunctionType::Box || kind == PieceFunctionType::AutoTool) && (r.SpawnNum.empty() || r.SpawnNum[0] < 1))
            Fault(where + ": no contents (SpawnNum)");
        if (r.Level < 1 || r.Level > r.MaxLevel) Fault(where + ": level outside 1 to MaxLevel");
        // An item of level 3 with MaxLevel 5 needs some row of the same MergeType at level 4. The
        // top item has nothing above it and is skipped.
        if (r.Level < r.MaxLevel) {
            const auto& items = T().MergeItemInfoExcelData.items;
            const bool next = std::any_of(items.begin(), items.end(), [&r](const auto& o) {
                return o.MergeType == r.MergeType && o.Level == r.Level + 1;
            });
            if (!next) Fault(where + ": no item one level up in its chain");
        }
    }
}

// Two separate price rules: a range for plain items, and a minimum for any item that can appear in
// a bubble.
TEST_F(ContentTest, BubblesAndPlainItemsHaveAPriceTheShopsAccept) {
    for (const auto& r : T().MergeItemInfoExcelData.items) {
        const std::string where = "item " + std::to_string(r.Id);
        // Both ends pass, so 1 and 50 are fine while 0 and 51 are faults.
        if (static_cast<PieceFunctionType>(r.ItemCate) == PieceFunctionType::Normal && (r.ShopGems < 1 || r.ShopGems > 50))
            Fault(where + ": a plain item's ShopGems must be 1 to 50, is " + std::to_string(r.ShopGems));
        // Holds for every kind of item, so a plain item with a BubbleRandom above 0 and a price of
        // 0 is reported by both checks.
        if (r.BubbleRandom > 0 && r.ShopGems < 1) Fault(where + ": merges into it make bubbles that cost nothing");
    }
}

// Builds the full set of reachable steps first, then checks each one's row, because a step shown
// only by another step's button is not in the starting list.
TEST_F(ContentTest, EveryStepTheGameShowsHasARowThatShowsSomething) {
    const auto raw = ReadJson(kAssets / "configs/GuideConfigs.json");
    ASSERT_TRUE(raw && raw->contains("List"));
    const size_t rows = raw->at("List").size();
    // Parsed from the tree read above, so the row count and the typed rows come from the same
    // content.
    const game::GuideConfigs steps = game::GuideConfigs::FromText(raw->dump());
    // A copy, since the loop below adds the steps that buttons lead to.
    std::set<int> shown = kStepsTheGameShows;
    // Takes one step at a time and follows its click. A step is queued only when it is new to the
    // set, so steps that lead back to each other still come to an end.
    for (std::vector<int> todo(shown.begin(), shown.end()); !todo.empty();) {
        const game::GuideClick click = game::GuideClickTable::For(todo.back());
        todo.pop_back();
        using Kind = game::GuideClick::Kind;
        // Only for these four kinds is click.next taken as a step to show; for any other kind it
        // is not followed.
        const bool chains = click.kind == Kind::Next || click.kind == Kind::ShowStep ||
                            click.kind == Kind::FirstBoardMerge || click.kind == Kind::CopyTalk;
        if (chains && shown.insert(click.next).second) todo.push_back(click.next);
    }
    for (const int step : shown) {
        const std::string where = "tutorial step " + std::to_string(step);
        // The negative test comes before the cast, since a negative number turned into size_t
        // would become a huge index. With 250 rows, steps 0 to 249 have one.
        if (step < 0 || static_cast<size_t>(step) >= rows) {
            Fault(where + ": no row in GuideConfigs");
            continue;
        }
        const game::GuideItemConfigs& row = steps.List[static_cast<size_t>(step)];
        // LanguageId matters only when the step talks; a step with just a finger or an arrow needs
        // no text.
        if (row.IsTalk) NeedText(row.LanguageId, where + " talk");
        // One of the five flags is enough. A row with none of them would leave a shown step blank.
        const bool something = row.IsTalk || row.IsFinger || row.IsArrow || row.IsBlack || row.IsUp;
        if (!something) Fault(where + ": the row shows nothing");
    }
}

// Language rows that content names by number: item names (`NameRow`), mission titles (the
// mission's id), atlas groups, characters and the plots' lines.
TEST_F(ContentTest, EveryLanguageRowTheContentNamesHasAnEnglishText) {
    // A repeated id would make it unclear which text a lookup returns, so this comes before any of
    // the text checks.
    NeedUniqueIds(T().LanguageExcelData, "language");
    for (const auto& r : T().MergeItemInfoExcelData.items) NeedText(r.NameRow(), "item " + std::to_string(r.Id) + " name");
    for (const auto& m : T().MissionInfoExcelData.items) NeedText(m.Id, "mission " + std::to_string(m.Id) + " title");

    const auto atlas = ReadJson(kAssets / "configs/PieceTypeConfigs.json");
    ASSERT_TRUE(atlas);
    for (const json& group : atlas->value("list", json::array())) {
        NeedText(group.value("Name", 0), "atlas group name");
        // A description of 0 means that the group has none. The name has no such exception and is
        // looked up even when its key is absent.
        if (const int desc = group.value("Desc", 0); desc != 0) NeedText(desc, "atlas group description");
        for (const json& chain : group.value("List", json::array())) NeedText(chain.value("Name", 0), "atlas chain name");
    }
    const auto characters = ReadJson(kAssets / "configs/CharacterConfigs.json");
    ASSERT_TRUE(characters);
    for (const json& c : characters->value("list", json::array()))
        NeedText(c.value("Name", 0), "character " + std::to_string(c.value("Type", -1)) + " name");

    // Every entry in the folder is taken as a plot, whatever its extension, so a stray file there
    // shows up as one that does not parse.
    for (const auto& file : fs::directory_iterator(kAssets / "plot")) {
        const auto plot = ReadJson(file.path());
        if (!plot) {
            Fault("plot " + file.path().filename().string() + " does not parse");
            continue;
        }
        const std::string where = "plot " + file.path().stem().string();
        // Held in a std::function so that the lambda can call itself. It goes through the whole
        // tree because lines can sit at any depth.
        std::function<void(const json&)> walk = [&](const json& node) {
            if (node.is_object())
                for (const auto& [key, value] : node.items()) {
                    // A LanguageId of 0 marks a place without a line, and one that is not an
                    // integer is passed over. The value is still walked afterwards, which ends at
                    // once for a number.
                    if (key == "LanguageId" && value.is_number_integer() && value.get<int>() != 0) NeedText(value.get<int>(), where);
                    walk(value);
                }
            else if (node.is_array())
                for (const json& v : node) walk(v);
        };
        walk(*plot);
    }
}

// An item's name is a row of its own: two items never share one, and none is a row that the
// interface shows for something else (the bubble's pop button, the offers title, Play...).
TEST_F(ContentTest, EveryItemIsNamedByARowOfItsOwn) {
    // Kept by hand: a row that the interface starts to use is protected from item names only after
    // it is added here.
    const std::set<int> interfaceRows = {245, 246, 249, 250, 251, 253, 254, 255, 256, 257, 258, 259, 260, 261, 263};
    std::map<int, int> named;
    for (const auto& r : T().MergeItemInfoExcelData.items) {
        const std::string where = "item " + std::to_string(r.Id);
        if (interfaceRows.count(r.NameRow())) Fault(where + ": named by the interface's row " + std::to_string(r.NameRow()));
        // The map keeps the first item that uses a row. If items 10 and 20 both use row 300, the
        // fault falls on item 20 and names item 10.
        if (const auto [at, fresh] = named.emplace(r.NameRow(), r.Id); !fresh)
            Fault(where + ": shares its name row with item " + std::to_string(at->second));
    }
}

// Every piece a pass board can hold, from what its configuration and its rules name on: what
// producers and boxes give and what merging makes. Goods of the main game (a `Shop` row) end the
// walk, since they leave for the main board.
std::set<int> BoardItems(const game::GameDataMgr& tables, std::vector<int> todo) {
    // Item ids grouped by chain, so that each visited piece finds its higher levels without a scan
    // of the whole table.
    std::map<int, std::vector<int>> chains;
    for (const auto& r : tables.MergeItemInfoExcelData.items) chains[r.MergeType].push_back(r.Id);
    std::set<int> seen;
    while (!todo.empty()) {
        const int id = todo.back();
        todo.pop_back();
        const game::MergeItemInfoExcelItem* r = tables.MergeItemInfoExcelData.GetExcelItem(id);
        // Drops ids without a row, goods of the main game and pieces already seen. The insert
        // stands last so that main-game goods are never recorded, and it also stops loops such as
        // two boxes that give each other.
        if (!r || !r->Shop.empty() || !seen.insert(id).second) continue;
        todo.insert(todo.end(), r->GenerateIds.begin(), r->GenerateIds.end());
        todo.insert(todo.end(), r->ChangeId.begin(), r->ChangeId.end());
        // Adds every higher level at once and no lower one, as merging only goes up: level 2 of a
        // five-level chain brings in 3, 4 and 5 but not 1.
        for (const int other : chains[r->MergeType])
            if (tables.MergeItemInfoExcelData.GetExcelItem(other)->Level > r->Level) todo.push_back(other);
    }
    return seen;
}

// The pieces a configuration names: cells of its first boards and goods of kind piece.
void NamedPieces(const json& tree, std::vector<int>& out) {
    // The object test is needed because value() throws on anything else.
    if (tree.is_object()) {
        // An object without a Type counts as a piece, which is how board cells are written. So an
        // ItemId alone is taken, while one beside a Type of another kind is not.
        const int kind = tree.value("Type", static_cast<int>(game::CommodityType::Piece));
        if (tree.contains("ItemId") && kind == static_cast<int>(game::CommodityType::Piece)) out.push_back(tree.value("ItemId", 0));
    }
    // Goes into objects and arrays alike; looping over an object yields its values. Plain values
    // end the recursion.
    if (tree.is_structured())
        for (const json& child : tree) NamedPieces(child, out);
}

// No id serves two boards' chains: a piece one board's rules name as their own, yet merging up
// another board's chain (the Farm's harvest was once the Maze's sixth drop), merges on into that
// chain. Chains the board engine itself shares (currencies, the brief) and pieces that neither
// merge nor are merged into are left out.
TEST_F(ContentTest, NoItemServesTheChainsOfTwoBoards) {
    using game::PieceType;
    // Holds chain types, not item ids, and is compared with MergeType below.
    const std::set<int> shared = {static_cast<int>(PieceType::Coin), static_cast<int>(PieceType::Gem),
                                  static_cast<int>(PieceType::Energy), static_cast<int>(PieceType::Brief),
                                  static_cast<int>(PieceType::BrokenGem)};
    // Ties a board's name in the messages to its configuration file and to the pieces that only
    // its rules mention.
    struct Board {
        const char* name;
        const char* config;
        std::vector<int> rules;  // what its rules name beyond the configuration
    };
    // A new board, or a new piece constant in a board's rules, has to be added here by hand;
    // otherwise the walk never starts from it.
    const Board boards[] = {
        {"Cake", "CakeConfigs", {game::CakeRules::kChestItem}},
        {"Farm", "FarmPassData",
         {game::FarmRules::kHarvestItem, game::FarmRules::kHarvestBonus, game::FarmRules::kPenOutput, game::FarmRules::kPenFeed,
          game::FarmRules::kGrassItem}},
        {"Dinosaur", "DinosaurConfigs", {game::DinosaurRules::kFirstItem, game::DinosaurRules::kDoor}},
        {"Fishing", "FishingConfigs",
         {std::begin(game::FishingRules::kDropItems), std::end(game::FishingRules::kDropItems)}},
        {"Jigsaw", "JigsawConfigs", {game::JigsawRules::kCommonItem, game::JigsawRules::kRareItem}},
        {"Maze", "MazeConfigs", {game::MazeRules::kCommonItem, game::MazeRules::kRareItem}},
        {"Treasuremap", "TreasuremapConfigs", {}},
        {"Archaeology", "ArchaeologyConfigs", {game::ArchaeologyRules::kChestFeed, game::ArchaeologyRules::kGuideItem}},
    };
    // Maps an item to the boards that can hold it. BoardItems returns a set, so a board is listed
    // at most once for an item and the length of the list is the number of boards.
    std::map<int, std::vector<std::string>> servedBy;
    for (const Board& board : boards) {
        const auto config = ReadJson(kAssets / "configs" / (std::string(board.config) + ".json"));
        // An unreadable configuration is a fault of its own, and the remaining boards are still
        // compared with each other.
        if (!config) {
            Fault(std::string(board.config) + " does not read");
            continue;
        }
        std::vector<int> named = board.rules;
        // Adds to the pieces from the rules, so both sources feed the same walk.
        NamedPieces(*config, named);
        for (const int id : BoardItems(T(), named)) servedBy[id].push_back(board.name);
    }
    for (const auto& [id, names] : servedBy) {
        // Never null here, because BoardItems keeps only ids that have a row.
        const game::MergeItemInfoExcelItem* r = T().MergeItemInfoExcelData.GetExcelItem(id);
        // Passes over items of a single board, items of the shared chains and lone pieces, whose
        // chain has one level. All other items left here serve two boards or more.
        if (names.size() < 2 || shared.count(r->MergeType) || (r->Level == 1 && r->MaxLevel <= 1)) continue;
        std::string who;
        // Joins the names as the loop goes: Farm and Maze become "the Farm and the Maze".
        for (const std::string& name : names) who += (who.empty() ? "the " : " and the ") + name;
        Fault("item " + std::to_string(id) + " (chain " + std::to_string(r->MergeType) + ") serves " + who);
    }
}

// The special order chain follows on from a new game (whose completed list holds 0), names
// items, texts and characters that exist, and at least one row clears chains at its end; the
// atlas groups cover every chain of the main board (items whose `Shop` holds board 1) with its
// length there; the event boards' own chains have no place in the atlas.
TEST_F(ContentTest, TheSpecialOrderChainAndTheAtlasNameWhatExists) {
    const auto chain = ReadJson(kAssets / "configs/SpecialTaskConfigs.json");
    ASSERT_TRUE(chain);
    // Counts the rows of each chain over all boards. Here only its keys matter, as the list of
    // chains that exist.
    std::map<int, int> lengths;
    for (const auto& r : T().MergeItemInfoExcelData.items) ++lengths[r.MergeType];
    const auto characters = ReadJson(kAssets / "configs/CharacterConfigs.json");
    ASSERT_TRUE(characters);
    std::set<int> roles;
    for (const json& c : characters->value("list", json::array())) roles.insert(c.value("Type", -1));
    // Starts with the 0 that stands for a new game, so a first row with prerequisite 0 is
    // accepted.
    std::set<int> earlier = {0};
    bool clears = false;
    for (const json& row : chain->value("List", json::array())) {
        const int id = row.value("TaskId", 0);
        const std::string where = "special order " + std::to_string(id);
        // Only ids from rows above are in the set, because a row's own id is added after this
        // test. A row can therefore name neither itself nor a later row, and an absent key becomes
        // -1 and fails.
        if (!earlier.count(row.value("CompleteSpecityId", -1))) Fault(where + ": its prerequisite is no earlier row");
        // Here a lookup that succeeds is the fault: special orders and ordinary orders must not
        // share an id.
        if (T().TaskItemInfoExcelData.GetExcelItem(id)) Fault(where + ": the id is an order's too");
        earlier.insert(id);
        NeedItem(row.value("TriggerId", 0), where + " trigger");
        const auto targets = row.value("TargetId", std::vector<int>{});
        if (targets.empty() || targets.size() > 3) Fault(where + ": one to three targets");
        NeedItems(targets, where + " target");
        for (const char* text : {"StartDesc", "IngDesc", "EndDesc"}) NeedText(row.value(text, 0), where + " " + text);
        if (!roles.count(row.value("RoleType", -1))) Fault(where + ": no such character");
        for (const int type : row.value("DestroyList", std::vector<int>{})) {
            // Set by any entry at all, even one whose chain turns out not to exist; that is
            // reported separately on the next line.
            clears = true;
            if (!lengths.count(type)) Fault(where + ": chain " + std::to_string(type) + " is in no merge item row");
        }
        for (const json& reward : row.value("RewardList", json::array())) {
            const int type = reward.value("Type", -1);
            // Only pieces and buildings carry an id that is looked up here; a building's ItemId
            // must be a mission's id.
            if (type == static_cast<int>(game::CommodityType::Piece)) NeedItem(reward.value("ItemId", 0), where + " reward");
            if (type == static_cast<int>(game::CommodityType::Build) &&
                !T().MissionInfoExcelData.GetExcelItem(reward.value("ItemId", 0)))
                Fault(where + ": its building reward names no mission");
        }
    }
    // The set also holds the starting 0, so five rows with different ids make six entries.
    if (earlier.size() < 6) Fault("the special order chain wants five rows or more");
    if (!clears) Fault("no special order clears a chain");

    const auto atlas = ReadJson(kAssets / "configs/PieceTypeConfigs.json");
    ASSERT_TRUE(atlas);
    std::map<int, int> onMainBoard;
    // Counts only the rows sold or used on board 1, so a chain that also has items elsewhere is
    // measured by its main-board part.
    for (const auto& r : T().MergeItemInfoExcelData.items)
        if (std::find(r.Shop.begin(), r.Shop.end(), 1) != r.Shop.end()) ++onMainBoard[r.MergeType];
    std::map<int, int> listed;
    for (const json& group : atlas->value("list", json::array())) {
        const int reward = group.value("RewardType", 0);
        // An absent RewardType reads as 0 and is held to the same rule as a written one.
        if (reward != static_cast<int>(game::PieceType::Energy) && reward != static_cast<int>(game::PieceType::Gem))
            Fault("atlas group " + std::to_string(group.value("Type", -1)) + " pays neither energy nor gems");
        for (const json& c : group.value("List", json::array())) {
            const int type = c.value("Type", -1);
            ++listed[type];
            // Indexing the map adds a 0 for a chain that has no item on the main board, so an
            // event board's chain listed with any length above 0 is a fault.
            if (c.value("Length", 0) != onMainBoard[type])
                Fault("atlas chain " + std::to_string(type) + ": its length is not the main board's");
        }
    }
    // A main-board chain must be listed exactly once: one that no group lists reads as 0 and one
    // in two groups as 2, and both are faults.
    for (const auto& [type, count] : onMainBoard)
        if (listed[type] != 1) Fault("chain " + std::to_string(type) + " stands in " + std::to_string(listed[type]) + " atlas groups");
}

// The card's levels pay and show only merge items and known kinds, and its panels' rows exist.
TEST_F(ContentTest, TheBinggoLevelsNameMergeItemsAndItsPanelsTheirTexts) {
    const auto configs = ReadJson(kAssets / "configs/BinggoConfigs.json");
    ASSERT_TRUE(configs && configs->contains("Items"));
    const auto& levels = configs->at("Items");
    // With no levels the loop below would check nothing and the test would pass, so emptiness is a
    // fault of its own.
    if (levels.empty()) Fault("BinggoConfigs: no level");
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string where = "BinggoConfigs level " + std::to_string(i);
        // at() throws when the key is absent, which fails the test on the spot, while the softer
        // checks only add a fault.
        const auto& stages = levels[i].at("List");
        if (stages.empty()) Fault(where + ": no stage");
        for (const auto& stage : stages) {
            if (stage.at("Items").empty()) Fault(where + ": a stage pays nothing");
            NeedGoods(stage.at("Items"), where);
        }
        // The shown reward may be empty, unlike a stage's items, but every good in it must be
        // valid.
        NeedGoods(levels[i].at("Reward"), where + " shown reward");
    }
    NeedGoods(configs->at("Reward"), "BinggoConfigs final reward");
    // The row numbers are listed by hand; a panel that starts to use another row needs it added
    // here.
    for (const int row : {2, 11, 18, 88, 239, 296, 629, 851, 929, 930, 931, 932, 933, 934, 935, 936, 941})
        NeedText(row, "Binggo panels");
}

// An album row reads "Lv:" and its theme's level; no theme opens below the album itself, so no
// row names a level the player has passed before the album is reached.
TEST_F(ContentTest, EveryAlbumThemeOpensAtTheAlbumsLevelOrLater) {
    const auto configs = ReadJson(kAssets / "configs/IllustratedConfigs.json");
    // A theme whose level equals the unlock level passes; only a lower one is a fault.
    ASSERT_TRUE(configs && configs->contains("List"));
    for (const auto& theme : configs->at("List"))
        if (theme.at("Level").get<int>() < game::ConfigMgr::IllustratedUnlockLevel)
            Fault("IllustratedConfigs theme " + std::to_string(theme.at("Index").get<int>()) + ": level " +
                  std::to_string(theme.at("Level").get<int>()) + " is below the album's " +
                  std::to_string(game::ConfigMgr::IllustratedUnlockLevel));
}

// The table's track pays only merge items and known kinds, every level needs points, and the
// panels' and tutorial's rows exist.
TEST_F(ContentTest, ThePinballTrackNamesMergeItemsAndItsPanelsTheirTexts) {
    const auto configs = ReadJson(kAssets / "configs/PinballConfigs.json");
    ASSERT_TRUE(configs && configs->contains("List"));
    const auto& rows = configs->at("List");
    // Reported without stopping, so the levels that are there still get their own checks.
    if (rows.size() != 8) Fault("PinballConfigs: " + std::to_string(rows.size()) + " levels, not 8");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = "PinballConfigs level " + std::to_string(i);
        // An absent Count reads as 0 and is reported as needing no points.
        if (rows[i].value("Count", 0) < 1) Fault(where + ": needs no points");
        if (rows[i].at("Items").empty()) Fault(where + ": pays nothing");
        NeedGoods(rows[i].at("Items"), where);
    }
    for (const int row : {18, 46, 88, 232, 296, 299, 488, 489, 491, 492, 493, 494, 495, 496, 511, 512, 513, 514, 515, 629, 851})
        NeedText(row, "Pinball panels");
    const auto guide = ReadJson(kAssets / "configs/GuideConfigs.json");
    ASSERT_TRUE(guide && guide->contains("List"));
    for (const size_t step : {173u, 174u, 175u, 176u, 177u}) {
        // Ends the test at the first step without a row, because indexing a constant JSON array
        // past its end is undefined.
        ASSERT_LT(step, guide->at("List").size());
        const int text = guide->at("List")[step].value("LanguageId", 0);
        // A LanguageId of 0 means a step without words, so there is no row to look for.
        if (text != 0) NeedText(text, "Pinball tutorial step " + std::to_string(step));
    }
}

// The milestone events' tracks fit their panels: the dive's milestones and small rewards its
// map's places, the ladder's rows its three icons, every baby two to four paying sections; the
// Network rewards stand for the schedule's item. The tutorial lines that left the Baby rows
// still read as before.
TEST_F(ContentTest, TheMilestoneTracksFitTheirPanelsAndTheMovedTutorialLinesStillRead) {
    // Removes goods of kind 4 before NeedGoods sees them, so neither their count nor their item is
    // checked. A good without a Type reads as -1, stays in and is reported.
    auto goods = [this](const nlohmann::json& list, const std::string& where) {
        nlohmann::json real = nlohmann::json::array();
        for (const auto& good : list)
            if (good.value("Type", -1) != 4) real.push_back(good);
        NeedGoods(real, where);
    };
    const auto seabed = ReadJson(kAssets / "configs/SeabedConfigs.json");
    ASSERT_TRUE(seabed && seabed->contains("List"));
    // The number of small-reward places at each of the map's ten milestones, in order. It must
    // change together with the limit of 10 used below.
    const size_t places[] = {2, 3, 3, 4, 3, 4, 4, 3, 4, 6};
    if (seabed->at("List").size() > 10) Fault("SeabedConfigs: more milestones than the map has places");
    // The second bound keeps places[i] inside the array even when the configuration has too many
    // milestones, which the line above has already reported.
    for (size_t i = 0; i < seabed->at("List").size() && i < 10; ++i) {
        const auto& row = seabed->at("List")[i];
        const std::string where = "SeabedConfigs milestone " + std::to_string(i);
        int smalls = 0;
        // Adds up the counts of the small rewards, to be compared with the count of the milestone
        // itself.
        for (const auto& small : row.at("List")) smalls += small.value("Count", 0);
        if (row.at("List").size() > places[i]) Fault(where + ": more small rewards than places");
        // The sum must be strictly lower: small counts of 3 and 4 make 7, which fits a milestone
        // of 8 but not one of 7.
        if (smalls >= row.value("Count", 0)) Fault(where + ": its small rewards do not stay below it");
        // NeedGoods loops over a list, so the single reward is wrapped in an array of one; passed
        // alone, its fields would be taken for goods.
        goods(nlohmann::json::array({row.at("Reward")}), where);
        for (const auto& small : row.at("List")) goods(nlohmann::json::array({small.at("Reward")}), where);
    }
    const auto anna = ReadJson(kAssets / "configs/AnnaConfigs.json");
    ASSERT_TRUE(anna && anna->contains("List"));
    if (anna->at("List").size() < 2) Fault("AnnaConfigs: the ladder needs two rows");
    for (size_t i = 0; i < anna->at("List").size(); ++i) {
        const auto& row = anna->at("List")[i];
        const std::string where = "AnnaConfigs row " + std::to_string(i);
        // A row of one, two or three rewards fits; an empty one or one of four does not.
        if (row.at("Items").empty() || row.at("Items").size() > 3) Fault(where + ": one to three rewards");
        if (row.value("Count", 0) < 1) Fault(where + ": needs no points");
        goods(row.at("Items"), where);
    }
    const auto baby = ReadJson(kAssets / "configs/BabyConfigs.json");
    ASSERT_TRUE(baby && baby->contains("List"));
    if (baby->at("List").empty()) Fault("BabyConfigs: no babies");
    for (size_t i = 0; i < baby->at("List").size(); ++i) {
        const auto& sections = baby->at("List")[i].at("List");
        const std::string where = "BabyConfigs baby " + std::to_string(i);
        if (sections.size() < 2 || sections.size() > 4) Fault(where + ": two to four sections");
        for (const auto& section : sections) {
            // The steps only have to be there, while the reward's goods are also checked one by
            // one below.
            if (section.at("Items").empty() || section.at("Reward").empty()) Fault(where + ": a section without steps or reward");
            goods(section.at("Reward"), where);
        }
    }
    for (const int row : {366, 367, 428, 429, 409, 410, 411, 725, 951, 952, 953, 954, 955, 956, 957, 958, 959, 960, 961, 962, 963})
        NeedText(row, "milestone panels");
    const auto guide = ReadJson(kAssets / "configs/GuideConfigs.json");
    ASSERT_TRUE(guide && guide->contains("List"));
    // The texts are compared word for word, so a change of wording in the language table has to be
    // made here too.
    const std::pair<size_t, const char*> moved[] = {
        {6, "You have enough coins for a story mission. Tap here!"},
        {53, "Anna counts every merge you make. Follow her here!"},
        {115, "The race asks for its items here. Hand them in to drive on!"}};
    for (const auto& [step, words] : moved) {
        const game::LanguageExcelItem* row = T().GetLanuageItem(guide->at("List")[step].value("LanguageId", 0));
        // Stops before the text is read through a null pointer; the step number in the message
        // shows which line is lost.
        ASSERT_NE(row, nullptr) << "tutorial step " << step;
        EXPECT_EQ(row->English, words) << "tutorial step " << step;
    }
}

// The five houses cost and pay what the map shows; each house of the bundle has 8 to 24 slots
// whose prerequisites and masks name other slots of the same house, its slot art names its
// slots, and the event's texts and tutorial rows exist.
TEST_F(ContentTest, TheDressHousesHoldTogetherWithTheirBundleAndTexts) {
    const auto configs = ReadJson(kAssets / "configs/DressConfigs.json");
    ASSERT_TRUE(configs && configs->contains("List"));
    const auto& rows = configs->at("List");
    // One cost for each house in order. The size check below must come before the loop, since it
    // keeps costs[i] inside the array.
    const int costs[] = {10, 12, 15, 18, 20};
    ASSERT_EQ(rows.size(), 5u);
    std::set<int> kinds;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = "DressConfigs house " + std::to_string(i);
        // Index counts from 0 like the row's position, while the bundle's house files below count
        // from 1.
        if (rows[i].value("Index", -1) != static_cast<int>(i)) Fault(where + ": out of order");
        if (rows[i].value("Count", 0) != costs[i]) Fault(where + ": costs " + std::to_string(rows[i].value("Count", 0)));
        if (rows[i].at("Reward").empty()) Fault(where + ": pays nothing");
        NeedGoods(rows[i].at("Reward"), where);
        // Gathers the kinds over all five houses, so the later minimum of three applies to them
        // together and not to each house.
        for (const auto& good : rows[i].at("Reward")) kinds.insert(good.value("Type", -1));
    }
    if (kinds.size() < 3) Fault("DressConfigs: rewards of fewer than three kinds");
    const auto bundle = kAssets / "bundles/dress";
    for (int h = 1; h <= 5; ++h) {
        const std::string where = "House" + std::to_string(h);
        const auto house = ReadJson(bundle / (where + ".json"));
        ASSERT_TRUE(house && house->contains("children")) << where;
        const auto& slots = house->at("children");
        // Only a fault, so a house with an odd number of slots still has its references checked
        // against the number it really has.
        if (slots.size() < 8 || slots.size() > 24) Fault(where + ": " + std::to_string(slots.size()) + " slots");
        const int count = static_cast<int>(slots.size());
        // Slots are numbered from 1 in names and from 0 in the array, hence the s - 1 below.
        for (int s = 1; s <= count; ++s) {
            for (const auto& child : slots[static_cast<size_t>(s - 1)].value("children", json::array())) {
                const std::string kind = child.value("name", "");
                // Only these two children hold references to other slots; any other child's names
                // are free.
                if (kind != "parent" && kind != "mask") continue;
                for (const auto& named : child.value("children", json::array())) {
                    const std::string name = named.value("name", "");
                    // atoi gives 0 for text that is no number and ignores what follows the digits,
                    // so the number is turned back into text and compared: "3b" and "07" fail
                    // while "3" and "12" pass.
                    const int other = std::atoi(name.c_str());
                    if (std::to_string(other) != name || other < 1 || other > count || other == s)
                        Fault(where + " slot " + std::to_string(s) + ": " + kind + " names " + name);
                }
            }
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(bundle)) {
        const std::string stem = entry.path().stem().string();
        // The house files themselves are not slot art and were checked above.
        if (stem.rfind("House", 0) == 0) continue;
        // Art is named by house and slot with an underscore between: "2_5" belongs to slot 5 of
        // House2. Without an underscore both numbers stay 0, which the checks below refuse.
        const auto cut = stem.find('_');
        const int h = cut == std::string::npos ? 0 : std::atoi(stem.substr(0, cut).c_str());
        const int s = cut == std::string::npos ? 0 : std::atoi(stem.substr(cut + 1).c_str());
        // Reads a house file only for numbers 1 to 5; any other number gives an empty optional.
        const auto house = h >= 1 && h <= 5 ? ReadJson(bundle / ("House" + std::to_string(h) + ".json")) : std::nullopt;
        // The empty optional is tested first, so children is read only from a house that exists.
        if (!house || s < 1 || s > static_cast<int>(house->at("children").size())) Fault("Dress bundle: " + stem + " names no slot");
    }
    for (const int row : {14, 18, 239, 467, 3127, 3128, 3130, 3131, 3132, 3133, 3134, 3135, 3136, 3137, 3138, 3139, 3140, 3141})
        NeedText(row, "Dress panels");
    const auto guide = ReadJson(kAssets / "configs/GuideConfigs.json");
    ASSERT_TRUE(guide && guide->contains("List"));
    // Rows count from 0, so more than 249 rows means that step 249 exists.
    EXPECT_GT(guide->at("List").size(), 249u);
}

}  // namespace
