#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/JsonStreamReader.h"
#include "engine/JsonTreeReader.h"
#include "engine/JsonValues.h"
#include "engine/JsonWriter.h"

namespace engine {

// JSON for saved records, server answers, configurations and assets: one reading rule for all.
// Records are written compactly with their keys in declaration order and read by the replace
// rule: the record keeps its defaults, each present key replaces its field (a list, dictionary
// or nested record wholesale, from that one's own defaults), null clears a nullable field,
// unknown keys are ignored and a value of the wrong type or out of the field's range keeps the
// default. Written text is always valid JSON: a byte that is not part of well-formed UTF-8 is
// written as U+FFFD. Nothing here throws.
class Json {
public:
    template <class T>
    static std::string Write(const T& value) {
        // Room for what the last text of this type took, so a large one is written without
        // growing its buffer on the way.
        thread_local size_t last = 0;
        std::string out;
        {
            json_detail::TextOut text(out, last + last / 16);
            json_detail::WriteValue(text, value);
        }
        last = out.size();
        return out;
    }

    // Reads a parsed tree into `value` without a text round trip. A record's present keys
    // replace its fields in place, so pass one that holds its defaults (as a new one does);
    // any other value is replaced whole.
    template <class T>
    static TreeRead ReadTree(const nlohmann::json& tree, T& value) {
        return json_detail::ReadTree(tree, value);
    }
    template <class T>
    static TreeRead ReadTree(const nlohmann::ordered_json& tree, T& value) {
        return json_detail::ReadTree(tree, value);
    }

    // Replaces `value` with what the text holds over T's constructor defaults; false (value
    // untouched) when the text is not JSON of the value's shape.
    template <class T>
    static bool Read(std::string_view text, T& value) {
        T fresh{};
        if constexpr (!json_detail::Record<T>) fresh = value;
        if (!json_detail::StreamDocument(text, fresh, false).shaped) return false;
        value = std::move(fresh);
        return true;
    }

    // A new T from its constructor, then the text read over it; empty when the text is not
    // JSON of T's shape.
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        T value{};
        if (!json_detail::StreamDocument(text, value, false).shaped) return std::nullopt;
        return value;
    }

    // As Parse, but empty unless every value present has its field's type and range: for
    // records that must arrive whole or not at all.
    template <class T>
    static std::optional<T> ParseExact(std::string_view text) {
        T value{};
        if (!json_detail::StreamDocument(text, value, false).Clean()) return std::nullopt;
        return value;
    }

    // Reads what can be read of a damaged record over `record` (which holds its defaults): a
    // value that is not JSON, or has the wrong type, keeps its default with a log line and the
    // rest is read on. Not shaped when the text holds no record at all.
    template <class T>
    static TreeRead Salvage(std::string_view text, T& record) {
        static_assert(json_detail::Record<T>, "Json::Salvage reads records");
        return json_detail::StreamDocument(text, record, true);
    }

    // The tree of a server answer or an asset; empty when the text is not JSON.
    static std::optional<nlohmann::json> ParseTree(std::string_view text);

};

}  // namespace engine
