#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// Answers keep the key order they are built in.
using Json = nlohmann::ordered_json;

// Readers that never throw: a missing key or a value of another shape gives the fallback.
std::optional<Json> ParseJson(std::string_view text);
// Whether the text is one JSON object, checked without building it (saves are large).
bool IsJsonObject(std::string_view text);
// Empty, with a log line, when the file is missing or not JSON.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);
// A string as it is, a number as decimal text, anything else the fallback.
std::string TextOf(const Json& object, std::string_view key, std::string_view fallback = "");
// An integer number, or a string that holds only a decimal integer.
std::optional<int64_t> IntOf(const Json& object, std::string_view key);
std::optional<int64_t> ParseInt(std::string_view text);

}  // namespace devserver
