/*
 * Splits comma-separated text into a header and records. Parse drives a forward-only scanner one
 * record at a time: the first non-blank record becomes the trimmed header, and later ones are kept
 * with the line they start on. The scanner's position and flags span calls, so the
 * unterminated-quote flag is read only once the text is used up.
 */
#include "core/CsvDocument.h"

#include "engine/Log.h"

namespace game {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Walks the text one record at a time; the position and line count carry over between calls.
class CsvScanner {
public:
    explicit CsvScanner(std::string_view text) : text_(text) {
        if (text_.substr(0, kUtf8Bom.size()) == kUtf8Bom) text_.remove_prefix(kUtf8Bom.size());
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    int Line() const { return line_; }
    bool UnterminatedQuote() const { return unterminated_; }

    std::vector<std::string> NextRecord() {
        // Starting with one cell makes an empty line a single empty cell, which IsBlank
        // recognises, and makes "a," two cells.
        std::vector<std::string> cells(1);
        while (!AtEnd()) {
            const char c = text_[pos_++];
            // A quote is special only at the start of a cell; in 5" pipe it is kept as text.
            if (c == '"' && cells.back().empty() && !quotedCell_) {
                quotedCell_ = true;
                ReadQuoted(cells.back());
            } else if (c == ',') {
                cells.emplace_back();
                quotedCell_ = false;
            } else if (c == '\n' || c == '\r') {
                EndLine(c);
                break;
            } else {
                cells.back() += c;
            }
        }
        quotedCell_ = false;
        return cells;
    }

private:
    void EndLine(char c) {
        // "\r\n" is consumed as one break; otherwise a blank record would follow and the line
        // count would drift.
        if (c == '\r' && !AtEnd() && text_[pos_] == '\n') ++pos_;
        ++line_;
    }

    void ReadQuoted(std::string& cell) {
        while (!AtEnd()) {
            const char c = text_[pos_++];
            if (c != '"') {
                if (c == '\n') ++line_;
                cell += c;
            } else if (!AtEnd() && text_[pos_] == '"') {
                cell += '"';
                ++pos_;
            } else {
                return;
            }
        }
        unterminated_ = true;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    bool quotedCell_ = false;
    bool unterminated_ = false;
};

bool IsBlank(const std::vector<std::string>& cells) { return cells.size() == 1 && cells[0].empty(); }

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

CsvDocument CsvDocument::Parse(std::string_view text, std::string_view sourceName) {
    CsvDocument doc;
    CsvScanner scanner(text);
    bool haveHeader = false;
    while (!scanner.AtEnd()) {
        const int row = scanner.Line();
        auto cells = scanner.NextRecord();
        if (IsBlank(cells)) continue;
        if (!haveHeader) {
            for (auto& name : cells) doc.header_.push_back(Trimmed(name));
            haveHeader = true;
        } else {
            doc.records_.push_back({row, std::move(cells)});
        }
    }
    if (scanner.UnterminatedQuote())
        engine::Log::Warning("table ", sourceName, ": a quoted cell is never closed; it runs to the end of the file");
    return doc;
}

}  // namespace game
