/*
 * Loads CSV text into typed rows and checks what each kind of cell becomes, what is logged, and
 * how rows are found by id. SampleRow lists its columns through Fields, and the table uses those
 * names to match header cells to members. A cell that is empty or cannot be read leaves the
 * member's default in place, and only the unreadable one causes a warning. Load fetches the text
 * through a provider function, while LoadCsv takes it directly.
 */
#include "core/ExcelDataBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "core/ExcelItemBase.h"

namespace game {
namespace {

using engine::LogLevel;

// The values have a gap, so a cell of 4 can only give Box by number, not by position.
enum class Kind { None = 0, Tool = 1, Box = 4 };

// Most defaults differ from zero or empty, so a kept default can be told from a member that was
// overwritten with nothing.
struct SampleRow : ExcelItemBase {
    int Count = 7;
    float Chance = 0.5f;
    bool Flag = true;
    std::string Name = "none";
    Kind Type = Kind::None;
    std::vector<int> Ids{9};
    std::vector<float> Weights;
    std::vector<std::string> Tags;

    // The visitor receives a column name with a reference to the member, so the member's type
    // decides how the cell is parsed. A member left out here is not filled from the CSV.
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Count", Count);
        v("Chance", Chance);
        v("Flag", Flag);
        v("Name", Name);
        v("Type", Type);
        v("Ids", Ids);
        v("Weights", Weights);
        v("Tags", Tags);
    }
};

struct CellCase {
    const char* column;
    const char* cell;  // written into the CSV as is, quotes included
    std::function<bool(const SampleRow&)> check;
    bool logged;  // a cell that does not parse keeps the default and says so
};

// Builds a table with the Id column and the one under test, and loads its single row. The caller's
// log must be fresh, since the warning count is compared with exactly 0 or 1.
SampleRow ReadOne(const CellCase& c, testing_support::LogCapture& log) {
    ExcelDataBase<SampleRow> table;
    const std::string csv = std::string("Id,") + c.column + "\n1," + c.cell + "\n";
    EXPECT_TRUE(table.LoadCsv("Sample", csv));
    // The other columns are missing from this CSV, yet good cells expect no warnings, so the
    // notice about a missing column has to stay at another level.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.logged ? 1 : 0) << c.column << " <- " << c.cell;
    // The fallback row keeps a failed load from indexing an empty list, so the remaining cases
    // still run.
    return table.items.empty() ? SampleRow{} : table.items[0];
}

TEST(ExcelDataBase, ReadsEachCellByItsFieldType) {
    using V = std::vector<int>;
    using F = std::vector<float>;
    using S = std::vector<std::string>;
    // A number must use up the whole cell apart from outer spaces, so 12abc and 1.5 are refused
    // for an int, as is a value too large for it. One bad element refuses a whole list: 1|x leaves
    // {9}, not {1}. An empty element is an error among numbers but a valid empty string among
    // texts.
    const CellCase cases[] = {
        {"Count", "42", [](auto& r) { return r.Count == 42; }, false},
        {"Count", "-3", [](auto& r) { return r.Count == -3; }, false},
        {"Count", " 8 ", [](auto& r) { return r.Count == 8; }, false},
        {"Count", "", [](auto& r) { return r.Count == 7; }, false},
        {"Count", "12abc", [](auto& r) { return r.Count == 7; }, true},
        {"Count", "1.5", [](auto& r) { return r.Count == 7; }, true},
        {"Count", "99999999999", [](auto& r) { return r.Count == 7; }, true},
        {"Chance", "0.25", [](auto& r) { return r.Chance == 0.25f; }, false},
        {"Chance", "1e-3", [](auto& r) { return r.Chance == 1e-3f; }, false},
        {"Chance", "nan", [](auto& r) { return r.Chance == 0.5f; }, true},
        {"Chance", "inf", [](auto& r) { return r.Chance == 0.5f; }, true},
        {"Chance", "1e99", [](auto& r) { return r.Chance == 0.5f; }, true},
        {"Flag", "0", [](auto& r) { return !r.Flag; }, false},
        {"Flag", "FALSE", [](auto& r) { return !r.Flag; }, false},
        {"Flag", "yes", [](auto& r) { return r.Flag; }, true},
        {"Name", "\"Tom, the \"\"cat\"\"\"", [](auto& r) { return r.Name == "Tom, the \"cat\""; }, false},
        {"Name", "日本語", [](auto& r) { return r.Name == "日本語"; }, false},
        {"Name", "", [](auto& r) { return r.Name == "none"; }, false},
        {"Type", "4", [](auto& r) { return r.Type == Kind::Box; }, false},
        {"Type", "box", [](auto& r) { return r.Type == Kind::None; }, true},
        {"Ids", "1|2|3", [](auto& r) { return r.Ids == V{1, 2, 3}; }, false},
        {"Ids", "5", [](auto& r) { return r.Ids == V{5}; }, false},
        {"Ids", "", [](auto& r) { return r.Ids == V{9}; }, false},
        {"Ids", "1||3", [](auto& r) { return r.Ids == V{9}; }, true},
        {"Ids", "1|x", [](auto& r) { return r.Ids == V{9}; }, true},
        {"Weights", "0.5|2", [](auto& r) { return r.Weights == F{0.5f, 2.0f}; }, false},
        {"Tags", "\"a b|c,d\"", [](auto& r) { return r.Tags == S{"a b", "c,d"}; }, false},
        {"Tags", "a||b", [](auto& r) { return r.Tags == S{"a", "", "b"}; }, false},
    };
    for (const auto& c : cases) {
        // Made anew for each case so that warnings from an earlier cell are not counted again.
        testing_support::LogCapture log;
        EXPECT_TRUE(c.check(ReadOne(c, log))) << c.column << " <- " << c.cell;
    }
}

TEST(ExcelDataBase, BadCellLogNamesTableRowAndColumn) {
    testing_support::LogCapture log;
    ExcelDataBase<SampleRow> table;
    table.LoadCsv("Sample", "Id,Count\n1,2\n2,oops\n");
    // The header counts as row 1, so the second data row is reported as row 3.
    EXPECT_TRUE(log.Contains("table Sample row 3 column Count"));
    EXPECT_TRUE(log.Contains("oops"));
}

TEST(ExcelDataBase, ColumnsAreMatchedByNameNotPosition) {
    testing_support::LogCapture log;
    ExcelDataBase<SampleRow> table;
    // The second record is one cell short, which is accepted; its Name and Id are still read.
    ASSERT_TRUE(table.LoadCsv("Sample", "Name,Id,Extra\nfirst,3,x\nsecond,4\n"));
    ASSERT_EQ(table.items.size(), 2u);
    EXPECT_EQ(table.items[0].Id, 3);
    EXPECT_EQ(table.items[0].Name, "first");
    EXPECT_EQ(table.items[1].Name, "second");
    // Missing columns keep their defaults; the unknown column is reported as a likely typo.
    EXPECT_EQ(table.items[1].Count, 7);
    EXPECT_EQ(table.items[1].Ids, std::vector<int>{9});
    EXPECT_TRUE(log.Contains("no column for Count"));
    EXPECT_TRUE(log.Contains("no field reads column Extra"));
}

TEST(ExcelDataBase, ExtraCellsAreIgnoredWithAWarning) {
    testing_support::LogCapture log;
    ExcelDataBase<SampleRow> table;
    // The comma is not quoted, so the row splits into three cells under two columns and Name gets
    // only the first part.
    ASSERT_TRUE(table.LoadCsv("Sample", "Id,Name\n1,Hello, world\n"));
    EXPECT_EQ(table.items[0].Name, "Hello");
    EXPECT_TRUE(log.Contains("row 2"));
}

TEST(ExcelDataBase, GetExcelItemReturnsFirstRowWithTheId) {
    ExcelDataBase<SampleRow> table;
    ASSERT_TRUE(table.LoadCsv("Sample", "Id,Name\n5,first\n2,two\n5,second\n"));
    ASSERT_NE(table.GetExcelItem(5), nullptr);
    // Two rows carry the id 5, and the one earlier in the file wins.
    EXPECT_EQ(table.GetExcelItem(5)->Name, "first");
    EXPECT_EQ(table.GetExcelItem(2)->Name, "two");
    EXPECT_EQ(table.GetExcelItem(3), nullptr);
    // Zero gets no special treatment: no row has it, so the result is null.
    EXPECT_EQ(table.GetExcelItem(0), nullptr);

    const ExcelDataBase<SampleRow> empty;
    EXPECT_EQ(empty.GetExcelItem(0), nullptr);
    EXPECT_EQ(empty.GetExcelItem(5), nullptr);
}

TEST(ExcelDataBase, UnreadableTableIsEmptyAndLogged) {
    // Blank.csv can be fetched but has no header, which is a different failure from a path the
    // provider does not know.
    const std::map<std::string, std::string> files{{"tables/Blank.csv", "\n\n"}};
    const TextProvider provider = [&](const std::string& path) -> std::optional<std::string> {
        const auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    };
    struct Case {
        const char* table;
        TextProvider provider;
    };
    // The last provider is an empty std::function. Calling it would throw, so Load has to test it
    // first.
    const Case cases[] = {{"Missing", provider}, {"Blank", provider}, {"NoProvider", TextProvider{}}};
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        ExcelDataBase<SampleRow> table;
        // Leftover rows show that a failed load also clears the table rather than keeping old
        // data.
        table.items.resize(2);
        EXPECT_FALSE(table.Load(c.table, c.provider)) << c.table;
        EXPECT_TRUE(table.items.empty()) << c.table;
        EXPECT_TRUE(log.Contains(c.table)) << c.table;
        // One failure gives one error line, even though several steps could notice it.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.table;
    }
}

TEST(ExcelDataBase, ReloadReplacesRows) {
    ExcelDataBase<SampleRow> table;
    ASSERT_TRUE(table.LoadCsv("Sample", "Id\n1\n2\n"));
    ASSERT_TRUE(table.LoadCsv("Sample", "Id\n3\n"));
    // A second load starts from an empty list: one row, not three.
    ASSERT_EQ(table.items.size(), 1u);
    EXPECT_EQ(table.items[0].Id, 3);
}

}  // namespace
}  // namespace game
