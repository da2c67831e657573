/*
 * Finds a record's cell by column name and logs the cells that do not parse.
 */
#include "core/ExcelRowReader.h"

#include "engine/Log.h"

namespace game {

const std::string* ExcelRowReader::Cell(std::string_view column) const {
    const auto it = columns_.find(column);
    // A record shorter than the header has no cell here, which counts as a missing column.
    if (it == columns_.end() || it->second >= record_.cells.size()) return nullptr;
    return &record_.cells[it->second];
}

void ExcelRowReader::ReportBadCell(std::string_view column, const std::string& cell, const char* type) const {
    engine::Log::Warning("table ", table_, " row ", record_.rowNumber, " column ", column, ": '", cell,
                         "' is not a ", type, "; the default is kept");
}

}  // namespace game
