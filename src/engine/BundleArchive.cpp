/*
 * Encode builds an archive in memory, Write hands it to AtomicFile, and ReadIndex reads back the
 * index without loading the payloads. Offsets in the index count from the first payload byte, and
 * ReadIndex turns them into positions in the file. Names pass ValidName in both directions, and a
 * single bad entry rejects the whole archive.
 */
#include "engine/BundleArchive.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/SafePath.h"

namespace engine {

namespace {
using nlohmann::json;

// Hostile or corrupt indexes should not make us allocate without bound.
constexpr std::uint64_t kMaxIndexBytes = 16u << 20;

bool ValidName(const std::string& name) {
    return !name.empty() && SafePath::Under("/", name).has_value();
}

// Returns the index without its newline and leaves the stream at the first payload byte. None when
// the magic differs, the line passes 16777216 bytes or the file ends before a newline.
std::optional<std::string> ReadIndexLine(std::ifstream& in) {
    std::string magic(BundleArchive::kMagic.size(), '\0');
    in.read(magic.data(), static_cast<std::streamsize>(magic.size()));
    if (!in || magic != BundleArchive::kMagic) return std::nullopt;
    std::string line;
    char c = 0;
    while (in.get(c) && c != '\n') {
        // Tested while reading, so a file without a newline is not pulled into memory whole.
        if (line.size() >= kMaxIndexBytes) return std::nullopt;
        line.push_back(c);
    }
    if (c != '\n') return std::nullopt;
    return line;
}

std::optional<AssetBundle::Entry> ReadEntry(const json& e, const std::filesystem::path& file, std::uint64_t payload,
                                            std::uint64_t available) {
    // The unsigned test refuses negative and fractional numbers, which get() would otherwise
    // convert.
    if (!e.is_object() || !e.contains("offset") || !e.contains("size") || !e["offset"].is_number_unsigned() ||
        !e["size"].is_number_unsigned())
        return std::nullopt;
    const auto offset = e["offset"].get<std::uint64_t>(), size = e["size"].get<std::uint64_t>();
    // Subtracting avoids the overflow that offset + size could have. With 100 bytes available,
    // offset 90 and size 20 fail because 20 > 10, while offset 100 and size 0 pass.
    if (offset > available || size > available - offset) return std::nullopt;
    return AssetBundle::Entry{file, payload + offset, size};
}
}  // namespace

bool BundleArchive::Write(const std::filesystem::path& file,
                          const std::vector<std::pair<std::string, std::string>>& assets) {
    const auto bytes = Encode(assets);
    return bytes && AtomicFile::Write(file, *bytes);
}

std::optional<std::string> BundleArchive::Encode(const std::vector<std::pair<std::string, std::string>>& assets) {
    json index = json::array();
    std::string payloads;
    for (const auto& [name, bytes] : assets) {
        if (!ValidName(name)) {
            Log::Error("BundleArchive: asset name '", name, "' is not a plain relative path");
            return std::nullopt;
        }
        // The offset is taken before the bytes are appended: payloads "ab" and "cde" get offsets 0
        // and 2.
        index.push_back({{"name", name}, {"offset", payloads.size()}, {"size", bytes.size()}});
        payloads += bytes;
    }
    std::string out(kMagic);
    out += json{{"assets", index}}.dump();  // dump() escapes newlines, so the index is one line
    out += '\n';
    out += payloads;
    return out;
}

std::optional<std::map<std::string, AssetBundle::Entry>> BundleArchive::ReadIndex(const std::filesystem::path& file) {
    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // When file_size() fails, `ec` forces the error path below, so fileSize is not used.
    const auto line = ec || !in ? std::nullopt : ReadIndexLine(in);
    if (!line) {
        Log::Error("BundleArchive: '", file.string(), "' is not a bundle archive");
        return std::nullopt;
    }
    // A syntax error gives a discarded value instead of an exception, and the is_object() test
    // below catches it.
    const json index = json::parse(*line, nullptr, false);
    if (!index.is_object() || !index.contains("assets") || !index["assets"].is_array()) {
        Log::Error("BundleArchive: '", file.string(), "' has a malformed index");
        return std::nullopt;
    }
    // The 1 is the newline that ReadIndexLine dropped. The magic has 11 bytes, so an index of 60
    // puts the payloads at 72.
    const std::uint64_t payload = kMagic.size() + line->size() + 1;
    std::map<std::string, AssetBundle::Entry> entries;
    for (const auto& e : index["assets"]) {
        const auto name = e.is_object() && e.contains("name") && e["name"].is_string() ? e["name"].get<std::string>() : "";
        // The subtraction cannot wrap for an unchanged file, as the bytes counted in `payload`
        // were just read from it.
        const auto entry = ValidName(name) ? ReadEntry(e, file, payload, fileSize - payload) : std::nullopt;
        if (!entry) {
            Log::Error("BundleArchive: '", file.string(), "' has a bad entry '", name, "'");
            return std::nullopt;
        }
        // emplace() keeps the entry already there, so the first of two equal names wins.
        if (!entries.emplace(name, *entry).second) Log::Warning("BundleArchive: duplicate asset '", name, "' ignored");
    }
    return entries;
}

}  // namespace engine
