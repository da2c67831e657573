#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HttpResult.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

// Reads the game server's answers. Nothing here throws: a field that is missing or of the wrong
// shape reads as empty, and the caller takes its failure path.
class ServerAnswer {
public:
    using Tree = nlohmann::json;

    // The answer envelope: an object, or nothing after a transport failure, an error status or
    // a body that is not a JSON object.
    static std::optional<Tree> Envelope(const engine::HttpResult& result, std::string_view path);

    // A single value read by its text: a string as it is, an integer number in decimal.
    static std::optional<std::string> Text(const Tree& object, std::string_view key);
    // A single value as a 32-bit integer, from a number or a decimal text.
    static std::optional<int> Int(const Tree& object, std::string_view key);
    // The envelope's `error` reads "0".
    static bool Succeeded(const Tree& envelope);
    // `data`, when present and an object.
    static const Tree* Data(const Tree& envelope);
    // `object[key]`, when present and an array.
    static const Tree* Array(const Tree* object, std::string_view key);

    // A record read by field name over its defaults; nothing when `value` is not an object.
    template <class T>
    static std::optional<T> Record(const Tree& value) {
        T record{};
        if (!engine::Json::ReadTree(value, record).shaped) return std::nullopt;
        return record;
    }

    // A record whose every field present has the field's type; nothing otherwise.
    template <class T>
    static std::optional<T> ExactRecord(const Tree& value) {
        T record{};
        if (!engine::Json::ReadTree(value, record).Clean()) return std::nullopt;
        return record;
    }

    // Every element of `list` as a record; an element that is not an object is skipped with a
    // log line.
    template <class T>
    static std::vector<T> Records(const Tree& list, std::string_view what) {
        std::vector<T> out;
        for (const Tree& element : list) {
            if (auto record = Record<T>(element)) out.push_back(std::move(*record));
            else engine::Log::Warning("NetworkMgr: an entry of ", what, " is not an object; skipped");
        }
        return out;
    }
};

}  // namespace game
