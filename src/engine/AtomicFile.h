#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Writes a whole file through a temporary sibling that is flushed and renamed over the
// target, so a crash leaves either the old file or the new one, never half of one.
class AtomicFile {
public:
    // OwnerOnly files (credentials) are never readable by others, not even while written.
    enum class Access { Default, OwnerOnly };

    // Creates missing parent folders; false (and a log line) on any failure.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Default);
    // Creates the file when missing and makes it owner-only, for stores another library opens
    // (SQLite's journal files take the mode of their database); false (and a log line) on failure.
    static bool MakeOwnerOnly(const std::filesystem::path& path);
};

}  // namespace engine
