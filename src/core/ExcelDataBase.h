#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/ExcelColumnNames.h"
#include "core/ExcelTableReader.h"
#include "core/TableTextSource.h"

namespace game {

// A read-only table: rows in the spreadsheet's order, found by id. Row declares its columns
// once through `template <class V> void Fields(V& v)`.
template <class Row>
class ExcelDataBase {
public:
    std::vector<Row> items;

    // The first row with that id (an earlier duplicate wins), or null; callers handle null.
    const Row* GetExcelItem(int targetId) const {
        for (const Row& row : items)
            if (row.Id == targetId) return &row;
        return nullptr;
    }

    // Replaces the rows with those of "tables/<tableName>.csv"; false leaves the table empty.
    bool Load(std::string_view tableName, const TextProvider& provider) {
        const auto text = TableTextSource::ReadTable(provider, tableName);
        if (!text) {
            items.clear();
            return false;
        }
        return LoadCsv(tableName, *text);
    }

    bool LoadCsv(std::string_view tableName, std::string_view text) {
        items.clear();
        const ExcelTableReader reader(tableName, text);
        if (!reader.HasHeader()) return false;
        ExcelColumnNames names;
        Row().Fields(names);
        reader.CheckColumns(names.Names());
        items.reserve(reader.Records().size());
        for (const auto& record : reader.Records()) {
            Row row;
            const auto fill = reader.RowReader(record);
            row.Fields(fill);
            items.push_back(std::move(row));
        }
        return true;
    }
};

}  // namespace game
