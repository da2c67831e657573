#include "engine/AtomicFile.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return false;
    return std::fflush(f.get()) == 0 && ::fsync(::fileno(f.get())) == 0;
}
}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("AtomicFile: cannot create folder for '", path.string(), "': ", ec.message());
        return false;
    }
    auto temp = path;
    temp += ".tmp";
    if (!WriteAndSync(temp, bytes)) {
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
