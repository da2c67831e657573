#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// A comma-separated text split into a header and records. Cells may be quoted ("a, b",
// doubled quotes inside, line breaks inside); bytes are kept as they are, so UTF-8 survives.
class CsvDocument {
public:
    struct Record {
        int rowNumber = 0;  // line of the file where the record starts, as a spreadsheet counts rows
        std::vector<std::string> cells;
    };

    // sourceName only labels log lines.
    static CsvDocument Parse(std::string_view text, std::string_view sourceName);

    const std::vector<std::string>& Header() const { return header_; }
    const std::vector<Record>& Records() const { return records_; }

private:
    std::vector<std::string> header_;
    std::vector<Record> records_;
};

}  // namespace game
