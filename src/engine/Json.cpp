#include "engine/Json.h"

#include "engine/Log.h"

namespace engine {
namespace json_detail {
namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class T>
void AppendFinite(std::string& out, T value) {
    // JSON has no NaN or infinity; such a value is saved as 0 rather than as broken text.
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    AppendNumber(out, value);
}

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        default: break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

bool InRange(std::string_view text, size_t i, unsigned char low, unsigned char high) {
    if (i >= text.size()) return false;
    const auto c = static_cast<unsigned char>(text[i]);
    return c >= low && c <= high;
}

// The length of the well-formed UTF-8 sequence that starts at a byte of 0x80 or above, or 0:
// a stray continuation byte, an overlong form, a surrogate or a cut-off sequence.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto tail = [&](size_t n) {
        for (size_t k = 2; k < n; ++k)
            if (!InRange(text, i + k, 0x80, 0xBF)) return size_t{0};
        return n;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return InRange(text, i + 1, 0x80, 0xBF) ? 2 : 0;
    if (lead == 0xE0) return InRange(text, i + 1, 0xA0, 0xBF) ? tail(3) : 0;
    if (lead == 0xED) return InRange(text, i + 1, 0x80, 0x9F) ? tail(3) : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return InRange(text, i + 1, 0x80, 0xBF) ? tail(3) : 0;
    if (lead == 0xF0) return InRange(text, i + 1, 0x90, 0xBF) ? tail(4) : 0;
    if (lead == 0xF4) return InRange(text, i + 1, 0x80, 0x8F) ? tail(4) : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return InRange(text, i + 1, 0x80, 0xBF) ? tail(4) : 0;
    return 0;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

template <class TreeT>
std::optional<TreeT> ParseAs(std::string_view text) {
    try {
        TreeT tree = TreeT::parse(text.begin(), text.end(), nullptr, false);
        if (!tree.is_discarded()) return tree;
    } catch (const std::exception& e) {
        Log::Debug("Json: parse failed: ", e.what());
        return std::nullopt;
    }
    Log::Debug("Json: text is not JSON (", text.size(), " bytes)");
    return std::nullopt;
}

}  // namespace

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    size_t start = 0;
    // A text that is not UTF-8 (a name typed on another system, a server text) must not make
    // the whole document unreadable: each bad byte becomes U+FFFD.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const size_t length = SequenceLength(text, i)) {
                i += length - 1;
                continue;
            }
            out.append(text, start, i - start);
            out += kReplacement;
            start = i + 1;
            continue;
        }
        if (!NeedsEscape(c)) continue;
        out.append(text, start, i - start);
        AppendEscape(out, c);
        start = i + 1;
    }
    out.append(text, start, text.size() - start);
    out += '"';
}

void AppendSigned(std::string& out, int64_t value) { AppendNumber(out, value); }
void AppendUnsigned(std::string& out, uint64_t value) { AppendNumber(out, value); }
void AppendFloat(std::string& out, float value) { AppendFinite(out, value); }
void AppendDouble(std::string& out, double value) { AppendFinite(out, value); }

std::optional<Tree> ParseOrdered(std::string_view text) { return ParseAs<Tree>(text); }

void ReadContext::Wrong() {
    if (wrong++ != 0) return;
    for (const Frame* f = at; f; f = f->outer) {
        if (f != at) firstWrong.insert(0, 1, '.');
        firstWrong.insert(0, f->key);
    }
}

void ReadContext::Report() const {
    if (wrong == 0) return;
    const std::string_view where = firstWrong.empty() ? std::string_view("the top level") : std::string_view(firstWrong);
    Log::Debug("Json: ", wrong, " value(s) of the wrong type or range kept their defaults, first at ", where);
}

const Tree* FindOrdered(const Tree::object_t& object, std::string_view key, size_t& cursor) {
    if (cursor < object.size()) {
        const auto& [name, value] = *(object.begin() + static_cast<ptrdiff_t>(cursor));
        if (name == key) {
            ++cursor;
            return &value;
        }
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->first != key) continue;
        cursor = static_cast<size_t>(it - object.begin()) + 1;
        return &it->second;
    }
    return nullptr;
}

}  // namespace json_detail

std::optional<nlohmann::json> Json::ParseTree(std::string_view text) {
    return json_detail::ParseAs<nlohmann::json>(text);
}

}  // namespace engine
