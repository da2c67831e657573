#include "engine/JsonWriter.h"

namespace engine {
namespace json_detail {
namespace {

template <class T>
void AppendText(std::string& out, T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class T>
void AppendFinite(TextOut& out, T value) {
    // JSON has no NaN or infinity; such a value is saved as 0 rather than as broken text.
    if (!std::isfinite(value)) {
        out.Put('0');
        return;
    }
    AppendNumber(out, value);
}

void AppendEscape(TextOut& out, unsigned char c) {
    switch (c) {
        case '"': out.Put("\\\""); return;
        case '\\': out.Put("\\\\"); return;
        case '\n': out.Put("\\n"); return;
        case '\r': out.Put("\\r"); return;
        case '\t': out.Put("\\t"); return;
        case '\b': out.Put("\\b"); return;
        case '\f': out.Put("\\f"); return;
        default: break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    out.Put(std::string_view(escape, sizeof escape));
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

void AppendEscapedString(TextOut& out, std::string_view text) {
    out.Put('"');
    size_t start = 0;
    // A text that is not UTF-8 (a name typed on another system, a server text) must not make
    // the whole document unreadable: each bad byte becomes U+FFFD.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!Special(text[i])) continue;
        if (c >= 0x80) {
            if (const size_t length = SequenceLength(text, i)) {
                i += length - 1;
                continue;
            }
            out.Put(text.substr(start, i - start));
            out.Put(kReplacement);
            start = i + 1;
            continue;
        }
        out.Put(text.substr(start, i - start));
        AppendEscape(out, c);
        start = i + 1;
    }
    out.Put(text.substr(start));
    out.Put('"');
}

void AppendSigned(std::string& out, int64_t value) { AppendText(out, value); }
void AppendUnsigned(std::string& out, uint64_t value) { AppendText(out, value); }
void AppendFloat(TextOut& out, float value) { AppendFinite(out, value); }
void AppendDouble(TextOut& out, double value) { AppendFinite(out, value); }

}  // namespace json_detail
}  // namespace engine
