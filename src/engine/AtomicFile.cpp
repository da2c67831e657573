/*
 * Write puts the bytes into a ".tmp" sibling, has WriteAndSync push them to disk, and only then
 * renames the sibling over the target; a failed write or rename removes the sibling again.
 * MakeOwnerOnly works on the target itself and leaves its content alone.
 */
#include "engine/AtomicFile.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// True only when the write, the flush and the sync all succeed. On failure a partial file may stay
// behind, which Write removes.
bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes, AtomicFile::Access access) {
    const bool ownerOnly = access == AtomicFile::Access::OwnerOnly;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (fd < 0) return false;
    // A temporary file left by an earlier crash keeps its mode through open().
    if (ownerOnly && ::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return false;
    }
    // From here the FILE owns fd and closes it, so only a failed fdopen() still has to close it by
    // hand.
    std::unique_ptr<std::FILE, FileCloser> f(::fdopen(fd, "wb"));
    if (!f) {
        ::close(fd);
        return false;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return false;
    // fflush() must come first: fsync() covers only what has left the stdio buffer.
    return std::fflush(f.get()) == 0 && ::fsync(::fileno(f.get())) == 0;
}
}  // namespace

bool AtomicFile::MakeOwnerOnly(const std::filesystem::path& path) {
    // Without O_TRUNC an existing store keeps its content.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("AtomicFile: cannot create ", path.string());
        return false;
    }
    // The mode given to open() applies only to a file it creates; an existing one needs this call.
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!ok) Log::Error("AtomicFile: cannot restrict the mode of ", path.string());
    return ok;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, Access access) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("AtomicFile: cannot create folder for '", path.string(), "': ", ec.message());
        return false;
    }
    auto temp = path;
    temp += ".tmp";
    if (!WriteAndSync(temp, bytes, access)) {
        Log::Error("AtomicFile: cannot write '", temp.string(), "'");
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Error("AtomicFile: cannot replace '", path.string(), "': ", ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
