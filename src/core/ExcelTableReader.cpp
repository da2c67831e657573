/*
 * Splits a table's text, indexes its header by column name and logs what does not match. The
 * constructor parses, indexes and checks widths in that order; CheckColumns is a separate step
 * because it needs the row type's field names. Mismatches are only logged, and the records stay
 * readable.
 */
#include "core/ExcelTableReader.h"

#include <algorithm>

#include "engine/Log.h"

namespace game {
namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

ExcelTableReader::ExcelTableReader(std::string_view tableName, std::string_view text)
    : tableName_(tableName), doc_(CsvDocument::Parse(text, tableName)) {
    if (!HasHeader()) {
        engine::Log::Error("table ", tableName_, ": no header row; the table stays empty");
        return;
    }
    IndexColumns();
    CheckRecordWidths();
}

void ExcelTableReader::IndexColumns() {
    const auto& header = doc_.Header();
    for (std::size_t i = 0; i < header.size(); ++i) {
        // An unnamed column, such as one left by a trailing comma, is not indexed, so it is
        // neither read nor reported as unread.
        if (header[i].empty()) continue;
        // emplace leaves an existing entry alone, which is what makes the first column win.
        if (!columns_.emplace(header[i], i).second)
            engine::Log::Warning("table ", tableName_, ": column ", header[i], " appears twice; the first is read");
    }
}

void ExcelTableReader::CheckRecordWidths() const {
    const auto width = doc_.Header().size();
    for (const auto& record : doc_.Records()) {
        // Shorter records pass without a line, since their missing cells just keep the defaults.
        if (record.cells.size() > width)
            engine::Log::Warning("table ", tableName_, " row ", record.rowNumber, ": ", record.cells.size(),
                                 " cells under ", width, " columns; the extra cells are ignored");
    }
}

void ExcelTableReader::CheckColumns(const std::vector<std::string>& fieldNames) const {
    std::vector<std::string> missing;
    for (const auto& name : fieldNames)
        if (!columns_.contains(name)) missing.push_back(name);
    // Filled in the index's sorted order, while the missing names follow the order of the fields.
    std::vector<std::string> unread;
    for (const auto& [column, index] : columns_)
        if (std::find(fieldNames.begin(), fieldNames.end(), column) == fieldNames.end()) unread.push_back(column);
    if (!missing.empty())
        engine::Log::Info("table ", tableName_, ": no column for ", Joined(missing), "; those fields keep their defaults");
    if (!unread.empty())
        engine::Log::Warning("table ", tableName_, ": no field reads column ", Joined(unread));
}

}  // namespace game
