#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The player's persistent data folder. Paths are relative to it or absolute inside it; a
// path that would leave it is refused with a log line. Nothing works until the app sets it.
class Files {
public:
    static void SetDataFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& DataFolder();
    // The full path, or none when the path leaves the data folder.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);
    static bool CreateFolder(const std::filesystem::path& path);  // with missing parents
    // A file or a whole folder; true when nothing is left at the path.
    static bool Delete(const std::filesystem::path& path);
    // Through a temporary file and a rename, so a crash never leaves half a file.
    static bool WriteBytes(const std::filesystem::path& path, std::string_view bytes);
    static std::optional<std::string> ReadBytes(const std::filesystem::path& path);
    // Names of the entries of a folder, sorted; empty when it is missing.
    static std::vector<std::string> List(const std::filesystem::path& folder = {});
};

}  // namespace engine
