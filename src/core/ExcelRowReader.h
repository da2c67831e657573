#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/CsvDocument.h"
#include "core/ExcelCell.h"

namespace game {

// Field visitor that fills one row from one record by column name. A missing column or an
// empty cell keeps the field's default; a cell that does not parse keeps it too, with a log line.
class ExcelRowReader {
public:
    using ColumnIndex = std::map<std::string, std::size_t, std::less<>>;

    ExcelRowReader(std::string_view table, const ColumnIndex& columns, const CsvDocument::Record& record)
        : table_(table), columns_(columns), record_(record) {}

    template <class T>
    void operator()(std::string_view column, T& field) const {
        const std::string* cell = Cell(column);
        if (cell == nullptr || cell->empty()) return;
        if (!ExcelCell::Read(*cell, field)) ReportBadCell(column, *cell, ExcelCell::TypeName(field));
    }

private:
    const std::string* Cell(std::string_view column) const;
    void ReportBadCell(std::string_view column, const std::string& cell, const char* type) const;

    std::string_view table_;
    const ColumnIndex& columns_;
    const CsvDocument::Record& record_;
};

}  // namespace game
