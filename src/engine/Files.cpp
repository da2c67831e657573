/*
 * Keeps file access inside one data folder. An operation first has its path turned into a full one
 * by SafePath and touches the disk only when that gives a result. The folder sits in a function
 * static that the calls share, so SetDataFolder has to run before the rest. Failures come back as
 * false, nullopt or a short list, and the filesystem calls report through error codes instead of
 * throwing.
 */
#include "engine/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/SafePath.h"

namespace engine {

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// Tells the two reasons for a refusal apart in the log: no folder set yet, or a path that leaves
// it. `what` only names the operation in that line.
std::optional<std::filesystem::path> ResolveOrLog(std::string_view what, const std::filesystem::path& path) {
    if (Folder().empty()) {
        Log::Error("Files: ", what, " of '", path.string(), "' before the data folder is set");
        return std::nullopt;
    }
    auto full = Files::Resolve(path);
    if (!full) Log::Error("Files: ", what, " of '", path.string(), "' refused: outside the data folder");
    return full;
}
}  // namespace

void Files::SetDataFolder(const std::filesystem::path& folder) { Folder() = SafePath::Normal(folder); }

const std::filesystem::path& Files::DataFolder() { return Folder(); }

std::optional<std::filesystem::path> Files::Resolve(const std::filesystem::path& path) {
    return SafePath::Inside(Folder(), path);
}

// Uses Resolve directly, so a refused path is a silent false here; an error while looking also
// reads as false.
bool Files::Exists(const std::filesystem::path& path) {
    const auto full = Resolve(path);
    std::error_code ec;
    return full && std::filesystem::exists(*full, ec);
}

bool Files::CreateFolder(const std::filesystem::path& path) {
    const auto full = ResolveOrLog("create folder", path);
    if (!full) return false;
    std::error_code ec;
    // The return value is false for a folder that already exists, so success is judged by the
    // error code alone.
    std::filesystem::create_directories(*full, ec);
    if (ec) Log::Error("Files: cannot create folder '", full->string(), "': ", ec.message());
    return !ec;
}

bool Files::Delete(const std::filesystem::path& path) {
    const auto full = ResolveOrLog("delete", path);
    if (!full) return false;
    if (*full == Folder()) {
        Log::Error("Files: refusing to delete the data folder itself");
        return false;
    }
    std::error_code ec;
    // A path where nothing exists is no error to remove_all, so deleting twice succeeds twice.
    std::filesystem::remove_all(*full, ec);
    if (ec) Log::Error("Files: cannot delete '", full->string(), "': ", ec.message());
    return !ec;
}

bool Files::WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    const auto full = ResolveOrLog("write", path);
    return full && AtomicFile::Write(*full, bytes);
}

std::optional<std::string> Files::ReadBytes(const std::filesystem::path& path) {
    const auto full = ResolveOrLog("read", path);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        Log::Warning("Files: cannot read '", full->string(), "'");
        return std::nullopt;
    }
    // An empty file gives an empty string, which differs from the nullopt of a file that did not
    // open.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Files::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    const auto full = ResolveOrLog("list", folder);
    if (!full) return names;
    std::error_code ec;
    // An error on opening skips the loop, and one on the way ends it with the names found so far.
    // Neither is logged.
    for (auto it = std::filesystem::directory_iterator(*full, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
