/*
 * Checks the lookup of texts by row id and language type, first on a small in-memory table and
 * then on the tables in the asset folder. WithLanguages builds the small table anew for a test, so
 * a language source set in one test cannot reach another. The tests of shipped tables either load
 * the whole folder and look at the rows, or read one table's raw text and compare its header with
 * the names its row type reports.
 */
#include "core/GameDataMgr.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/LogCapture.h"
#include "core/ExcelColumnNames.h"
#include "core/ExcelTableReader.h"

namespace game {
namespace {

using engine::LogLevel;

// Each language column holds its own name, so a test sees which column was read.
constexpr const char* kLanguages =
    "Id,English,Chinese,Spanish,French,German,Italian,Portuguese,Korean,Chinesetraditional,Japanese,Russian\n"
    "1,English,Chinese,Spanish,French,German,Italian,Portuguese,Korean,Chinesetraditional,Japanese,Russian\n"
    "2,Only English,,,,,,,,,,\n"
    "2,Shadowed,,,,,,,,,,\n";

// Returned by value with only the language table filled. The check is an EXPECT because an ASSERT
// returns without a value, which a function with a return type cannot do.
GameDataMgr WithLanguages() {
    GameDataMgr data;
    EXPECT_TRUE(data.LanguageExcelData.LoadCsv("LanguageExcelData", kLanguages));
    return data;
}

// The type numbers do not follow the column order: Spanish is the third language column but has
// type 9, and type 2 reads French. The last three cases hold the rule for numbers outside 0 to 10,
// which give English.
TEST(GameDataMgr, BackLanuageTextPicksTheColumnOfTheLanguageType) {
    const GameDataMgr data = WithLanguages();
    const struct {
        int languageType;
        const char* column;
    } cases[] = {
        {0, "English"},  {1, "Chinese"},   {2, "French"},   {3, "German"},
        {4, "Japanese"}, {5, "Italian"},   {6, "Portuguese"}, {7, "Chinesetraditional"},
        {8, "Korean"},   {9, "Spanish"},   {10, "Russian"}, {-1, "English"},
        {11, "English"}, {99, "English"},
    };
    for (const auto& c : cases) EXPECT_EQ(data.BackLanuageText(1, c.languageType), c.column) << c.languageType;
}

TEST(GameDataMgr, EmptyCellFallsBackToEnglishAndMissingRowIsEmpty) {
    const GameDataMgr data = WithLanguages();
    // Row 2 has text in the English column alone, so types 1 to 10 can give it only by falling
    // back. The table also holds a second row 2, so getting this text rather than "Shadowed" shows
    // that the first row wins.
    for (int type = 0; type <= 10; ++type) EXPECT_EQ(data.BackLanuageText(2, type), "Only English") << type;
    EXPECT_EQ(data.BackLanuageText(3, 1), "");
    // An unknown id gives a null item, so callers of GetLanuageItem have to check it, while the
    // text lookup gives an empty string.
    EXPECT_EQ(data.GetLanuageItem(3), nullptr);
    EXPECT_EQ(GameDataMgr().BackLanuageText(1, 0), "");
}

TEST(GameDataMgr, LanguageSourceIsReadAtEveryLookup) {
    GameDataMgr data = WithLanguages();
    EXPECT_EQ(data.BackLanuageText(1), "English");
    int languageType = 10;
    // The lambda reads the local by reference, so the change from 10 to 4 below must show without
    // setting the source again. A manager that kept the first number would still answer "Russian".
    data.SetLanguageSource([&] { return languageType; });
    EXPECT_EQ(data.BackLanuageText(1), "Russian");
    languageType = 4;
    EXPECT_EQ(data.BackLanuageText(1), "Japanese");
}

// The shipped tables must load cleanly: a misspelt header or an unquoted comma would show here.
TEST(GameDataMgr, ShippedTablesLoadWithoutComplaint) {
    // Made before the load, so that lines logged during it are captured.
    testing_support::LogCapture log;
    GameDataMgr data;
    EXPECT_TRUE(data.Load(TableTextSource::AssetFolder()));
    EXPECT_EQ(log.Count(LogLevel::Info), 0);
    // A load that quietly read no language rows would pass the two checks above.
    EXPECT_FALSE(data.LanguageExcelData.items.empty());
}

TEST(GameDataMgr, ShippedTextsExistForTheRowsTheGameShows) {
    GameDataMgr data;
    ASSERT_TRUE(data.Load(TableTextSource::AssetFolder()));
    const int rows[] = {9,   10,  11,  18,  31,  35,  46,  53,  66,  69,  71,  81,  82,  85,  88,  96,  97,
                        134, 152, 154, 217, 219, 224, 225, 226, 227, 229, 239, 240, 241, 242, 243, 244, 245,
                        261, 263, 282, 283, 284, 285, 288, 289, 290, 379, 388, 389, 434, 435, 436, 469, 530,
                        531, 532, 585, 589, 590, 601, 602, 603, 610, 611, 664, 665, 755, 756, 757, 758, 991};
    // Type 0 is English, the column the other languages fall back to, so a text here means that no
    // language shows these rows blank.
    for (const int row : rows) EXPECT_FALSE(data.BackLanuageText(row, 0).empty()) << row;
    EXPECT_EQ(data.BackLanuageText(263, 1), "Clerk");
    // The decompose title is this row followed by a tool name, so its trailing space matters.
    EXPECT_EQ(data.BackLanuageText(436, 0), "Use ");
}

// A lookup finds the first row of an id, so a second row of the same id would never be read.
template <class Row>
void ExpectUniqueIds(const ExcelDataBase<Row>& table, const char* name) {
    // The insert reports false for an id already in the set: ids 1, 2, 2 fail at the third row.
    // EXPECT lets the loop go on, so one run names every repeat.
    std::set<int> seen;
    for (const Row& row : table.items) EXPECT_TRUE(seen.insert(row.Id).second) << name << " repeats id " << row.Id;
}

TEST(GameDataMgr, ShippedTablesHoldEachIdOnce) {
    GameDataMgr data;
    ASSERT_TRUE(data.Load(TableTextSource::AssetFolder()));
    ExpectUniqueIds(data.LanguageExcelData, "LanguageExcelData");
    ExpectUniqueIds(data.MergeItemInfoExcelData, "MergeItemInfoExcelData");
    ExpectUniqueIds(data.GameStageInfoExcelData, "GameStageInfoExcelData");
    ExpectUniqueIds(data.TaskItemInfoExcelData, "TaskItemInfoExcelData");
    ExpectUniqueIds(data.MissionInfoExcelData, "MissionInfoExcelData");
}

// A default row passes its field names to the collector in the order Fields visits them, and that
// list must equal the header in count, order and spelling. The row type cannot be deduced from the
// table name, so each call has to pair the two by hand.
template <class Row>
void ExpectHeaderMatchesFields(const char* table) {
    const auto text = TableTextSource::ReadTable(TableTextSource::AssetFolder(), table);
    // This leaves only the helper, which keeps the dereference below from touching a missing text
    // while the test goes on to the next table.
    ASSERT_TRUE(text.has_value()) << table;
    ExcelColumnNames names;
    Row().Fields(names);
    EXPECT_EQ(CsvDocument::Parse(*text, table).Header(), names.Names()) << table;
}

TEST(GameDataMgr, ShippedHeadersListEveryFieldInOrder) {
    ExpectHeaderMatchesFields<MergeItemInfoExcelItem>("MergeItemInfoExcelData");
    ExpectHeaderMatchesFields<GameStageInfoExcelItem>("GameStageInfoExcelData");
    ExpectHeaderMatchesFields<TaskItemInfoExcelItem>("TaskItemInfoExcelData");
    ExpectHeaderMatchesFields<LanguageExcelItem>("LanguageExcelData");
    ExpectHeaderMatchesFields<MissionInfoExcelItem>("MissionInfoExcelData");
    ExpectHeaderMatchesFields<PKTaskItemInfoExcelItem>("PKTaskItemInfoExcelData");
    ExpectHeaderMatchesFields<AliceTaskItemInfoExcelItem>("AliceTaskItemInfoExcelData");
    ExpectHeaderMatchesFields<WizardTaskItemInfoExcelItem>("WizardTaskItemInfoExcelData");
    ExpectHeaderMatchesFields<EasterTaskItemInfoExcelItem>("EasterTaskItemInfoExcelData");
    ExpectHeaderMatchesFields<LoongGameConfigsExcelItem>("LoongGameConfigsExcelData");
}

}  // namespace
}  // namespace game
