/*
 * Checks a server answer step by step and hands out its parts. Envelope gives the parsed object,
 * Succeeded tests its error field, and Data and Array lead to the payload inside. Single values go
 * through Text, on which Int and Succeeded build, so a number and its decimal text read alike.
 */
#include "net/ServerAnswer.h"

#include <charconv>
#include <cstdint>

namespace game {

std::optional<ServerAnswer::Tree> ServerAnswer::Envelope(const engine::HttpResult& result, std::string_view path) {
    if (!result.ok()) {
        engine::Log::Debug("NetworkMgr: ", path, " failed (status ", result.status, ")");
        return std::nullopt;
    }
    auto tree = engine::Json::ParseTree(result.body);
    if (!tree || !tree->is_object()) {
        engine::Log::Warning("NetworkMgr: the answer of ", path, " is not a JSON object");
        return std::nullopt;
    }
    return tree;
}

std::optional<std::string> ServerAnswer::Text(const Tree& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    engine::TextOrInteger value;
    if (!engine::Json::ReadTree(*it, value).shaped) return std::nullopt;
    return std::move(value.text);
}

std::optional<int> ServerAnswer::Int(const Tree& object, std::string_view key) {
    const auto text = Text(object, key);
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be a number in range: "12" gives 12, while "12a" stops early and
    // "2147483648" overflows, and both give nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool ServerAnswer::Succeeded(const Tree& envelope) { return Text(envelope, "error") == "0"; }

// The pointer leads into the envelope, so the envelope must outlive it. Array accepts null, so
// this result can be passed straight on.
const ServerAnswer::Tree* ServerAnswer::Data(const Tree& envelope) {
    const auto it = envelope.find("data");
    return it != envelope.end() && it->is_object() ? &*it : nullptr;
}

const ServerAnswer::Tree* ServerAnswer::Array(const Tree* object, std::string_view key) {
    if (!object || !object->is_object()) return nullptr;
    const auto it = object->find(key);
    return it != object->end() && it->is_array() ? &*it : nullptr;
}

}  // namespace game
