#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Joins paths that may come from tables, server data or bundles onto a root folder without
// letting them leave it. The check is lexical: links inside the root are trusted.
class SafePath {
public:
    // `relative` must not be absolute, hold "..", a backslash or a NUL; empty means the root.
    static std::optional<std::filesystem::path> Under(const std::filesystem::path& root,
                                                      const std::filesystem::path& relative);
    // Like Under, but also takes an absolute path when it lies inside the root.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& root,
                                                       const std::filesystem::path& path);
    // Lexically normal, without a trailing separator.
    static std::filesystem::path Normal(const std::filesystem::path& path);
};

}  // namespace engine
