#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CsvDocument.h"
#include "core/ExcelRowReader.h"

namespace game {

// The untyped half of loading a table: the CSV split, the column index and the checks that
// catch a misspelt header or a text with an unquoted comma.
class ExcelTableReader {
public:
    ExcelTableReader(std::string_view tableName, std::string_view text);

    bool HasHeader() const { return !doc_.Header().empty(); }
    const std::vector<CsvDocument::Record>& Records() const { return doc_.Records(); }
    ExcelRowReader RowReader(const CsvDocument::Record& record) const { return {tableName_, columns_, record}; }

    // One log line for the fields that have no column and one for the columns no field reads.
    void CheckColumns(const std::vector<std::string>& fieldNames) const;

private:
    void IndexColumns();
    void CheckRecordWidths() const;

    std::string tableName_;
    CsvDocument doc_;
    ExcelRowReader::ColumnIndex columns_;
};

}  // namespace game
