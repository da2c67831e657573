/*
 * Parses JSON text and files and reads single fields from a tree, turning failures into an empty
 * optional or a fallback instead of an exception. The field readers share one lookup, so a missing
 * key and a tree that is not an object look alike to them. File reading passes the whole content
 * through the same parser and adds the log lines.
 */
#include "devserver/JsonText.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace devserver {

using engine::Log;

namespace {

// The pointer leads into the caller's tree, so it holds only while that tree lives unchanged.
const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    Json tree = Json::parse(text.begin(), text.end(), nullptr, false);
    // With exceptions turned off, bad text gives a discarded value. The text "null" is valid JSON
    // and comes back as a tree.
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

bool IsJsonObject(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{' && Json::accept(text.begin(), text.end());
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("devserver: cannot read ", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto tree = ParseJson(text.str());
    if (!tree) Log::Error("devserver: ", file.string(), " is not JSON");
    return tree;
}

std::string TextOf(const Json& object, std::string_view key, std::string_view fallback) {
    const Json* v = Find(object, key);
    if (v && v->is_string()) return v->get<std::string>();
    if (v && v->is_number_integer()) return std::to_string(v->get<int64_t>());
    if (v && v->is_number_unsigned()) return std::to_string(v->get<uint64_t>());
    return std::string(fallback);
}

std::optional<int64_t> ParseInt(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12a" stops at the "a" and is refused, as is
    // 9223372036854775808, one past the largest int64_t.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::optional<int64_t> IntOf(const Json& object, std::string_view key) {
    const Json* v = Find(object, key);
    if (!v) return std::nullopt;
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_unsigned()) {
        const auto u = v->get<uint64_t>();
        if (u <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(u);
        return std::nullopt;
    }
    if (v->is_string()) return ParseInt(v->get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace devserver
