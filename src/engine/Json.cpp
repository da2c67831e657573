#include "engine/Json.h"

#include "engine/Log.h"

namespace engine {
namespace json_detail {
namespace {

bool InRange(std::string_view text, size_t i, unsigned char low, unsigned char high) {
    if (i >= text.size()) return false;
    const auto c = static_cast<unsigned char>(text[i]);
    return c >= low && c <= high;
}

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

std::optional<Tree> ParseOrdered(std::string_view text) { return ParseAs<Tree>(text); }

namespace {
std::string PathOf(const ReadContext::Frame* at) {
    std::string path;
    for (const ReadContext::Frame* f = at; f; f = f->outer) {
        if (f != at) path.insert(0, 1, '.');
        path.insert(0, f->key);
    }
    return path;
}
constexpr int kLinesPerRead = 20;
}  // namespace

void ReadContext::Wrong() {
    if (logEach && wrong < kLinesPerRead) {
        const std::string path = PathOf(at);
        Log::Warning("Json: a value at ", path.empty() ? std::string("the top level") : path,
                     " cannot be read; it keeps its default");
    }
    if (wrong++ == 0) firstWrong = PathOf(at);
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
