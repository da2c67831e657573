/*
 * Maps asset names to byte ranges on disk and reads them on demand. Opening a folder or an archive
 * builds just the index; a later load resolves the name to an index key and reads that entry's
 * bytes. For JSON and prefabs the read is handed to the cache, which runs it on a miss. Unloading
 * empties both index and cache, so later lookups find nothing.
 */
#include "engine/AssetBundle.h"

#include <algorithm>
#include <fstream>
#include <span>

#include "engine/AssetExtensions.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PngHeader.h"
#include "engine/SvgHeader.h"

namespace engine {

namespace {
using Extensions = std::span<const std::string_view>;

// Any kind at all, for lookups that do not say what they read.
constexpr std::string_view kAnyExtensions[] = {".json", ".txt", ".csv", ".xml", ".bytes",
                                               ".png",  ".svg", ".wav", ".ogg", ".mp3"};

// An empty folder gives an empty map, while an error during the walk gives nullopt and discards
// what was gathered.
std::optional<std::map<std::string, AssetBundle::Entry>> ScanFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::map<std::string, AssetBundle::Entry> entries;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Keys are relative with forward slashes on every platform: ui/icon/x.png scanned from ui
        // becomes icon/x.png.
        if (it->is_regular_file(ec))
            entries.emplace(it->path().lexically_relative(folder).generic_string(), AssetBundle::Entry{it->path(), 0, std::nullopt});
    }
    if (ec) return std::nullopt;
    return entries;
}

std::string Stem(std::string_view assetName) { return std::filesystem::path(assetName).stem().string(); }
}  // namespace

AssetBundle::AssetBundle(std::string name, std::map<std::string, Entry> entries)
    : name_(std::move(name)), entries_(std::move(entries)) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A missing path, a plain file and a failed scan all end as nullopt, so one error line covers
    // them.
    auto entries = std::filesystem::is_directory(folder, ec) ? ScanFolder(folder) : std::nullopt;
    if (!entries) {
        Log::Error("AssetBundle: folder '", folder.string(), "' cannot be read");
        return nullptr;
    }
    return std::make_shared<AssetBundle>(folder.filename().string(), std::move(*entries));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    auto entries = BundleArchive::ReadIndex(file);
    if (!entries) return nullptr;
    // Only the last extension is dropped: packs/ui.v2.bin is named ui.v2, whereas a folder keeps
    // its full last part.
    return std::make_shared<AssetBundle>(file.stem().string(), std::move(*entries));
}

// An exact name wins whatever the kind, so a caller asking for data can get a picture if it names
// one in full. The returned pointer refers to a key inside entries_ and is valid until Unload.
const std::string* AssetBundle::Resolve(std::string_view assetName, Kind kind) const {
    const std::string base(assetName);
    if (auto it = entries_.find(base); it != entries_.end()) return &it->first;
    const Extensions extensions = kind == Kind::Data     ? Extensions(AssetExtensions::kData)
                                  : kind == Kind::Sprite ? Extensions(AssetExtensions::kSprite)
                                                         : Extensions(kAnyExtensions);
    // Extensions are appended, not replaced, and list order decides: for Kind::Any, icon/x finds
    // icon/x.json before icon/x.png.
    for (std::string_view ext : extensions)
        if (auto it = entries_.find(base + std::string(ext)); it != entries_.end()) return &it->first;
    return nullptr;
}

const std::string* AssetBundle::ResolveOrLog(std::string_view assetName, Kind kind) const {
    const std::string* key = Resolve(assetName, kind);
    if (!key) {
        Log::Error("AssetBundle '", name_, "': asset '", assetName, "' not found",
                   loaded_ ? "" : " (the bundle is unloaded)");
    }
    return key;
}

// The key must come from Resolve, since at() throws on an unknown one.
std::optional<std::string> AssetBundle::Read(const std::string& key, std::uint64_t limit) const {
    const Entry& e = entries_.at(key);
    std::error_code ec;
    // Folder files carry no stored size, so their length is taken at each read.
    const std::uint64_t size = e.size ? *e.size : std::filesystem::file_size(e.file, ec);
    std::ifstream in(e.file, std::ios::binary);
    // On an error file_size returns the largest value, so the buffer is kept at 0 bytes. Otherwise
    // the limit can only shorten the read: a 5000-byte file with a limit of 100 gives 100 bytes.
    std::string bytes(ec ? 0 : std::min(size, limit), '\0');
    if (in) in.seekg(static_cast<std::streamoff>(e.offset));
    if (in) in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than its entry claims is an error, not a partial result. An empty asset
    // passes, with 0 bytes wanted and 0 read.
    if (ec || !in || static_cast<std::uint64_t>(in.gcount()) != bytes.size()) {
        Log::Error("AssetBundle '", name_, "': cannot read asset '", key, "' from '", e.file.string(), "'");
        return std::nullopt;
    }
    return bytes;
}

bool AssetBundle::Contains(std::string_view assetName) const { return Resolve(assetName, Kind::Any) != nullptr; }

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

std::optional<std::string> AssetBundle::LoadBytes(std::string_view assetName) const {
    const std::string* key = ResolveOrLog(assetName, Kind::Any);
    return key ? Read(*key) : std::nullopt;
}

std::optional<std::string> AssetBundle::LoadText(std::string_view assetName) const {
    const std::string* key = ResolveOrLog(assetName, Kind::Data);
    return key ? Read(*key) : std::nullopt;
}

std::shared_ptr<const nlohmann::json> AssetBundle::LoadJson(std::string_view assetName) {
    const std::string* key = ResolveOrLog(assetName, Kind::Data);
    if (!key) return nullptr;
    // Caching by the resolved key lets "StartPanel" and "StartPanel.json" share one parsed object.
    // The lambda may capture by reference because the cache runs it before returning.
    return cache_.Json(*key, [&] { return Read(*key); }, name_ + "/" + *key);
}

std::shared_ptr<const Node> AssetBundle::LoadPrefab(std::string_view assetName) {
    const std::string* key = ResolveOrLog(assetName, Kind::Data);
    if (!key) return nullptr;
    // The stem is passed as the default name: ui/Start.json gives Start.
    return cache_.Prefab(*key, [&] { return Read(*key); }, name_ + "/" + *key, Stem(*key));
}

Node* AssetBundle::Instantiate(std::string_view assetName, Node* parent) {
    const auto tree = LoadPrefab(assetName);
    return tree ? Node::Instantiate(*tree, parent) : nullptr;
}

std::optional<Vec2> AssetBundle::SpriteSize(std::string_view assetName) const {
    const std::string* key = ResolveOrLog(assetName, Kind::Sprite);
    if (!key) return std::nullopt;
    // Tested on the resolved key, as the requested name may have no extension.
    const bool svg = std::filesystem::path(*key).extension() == ".svg";
    // The size comes from the head of the file, so large pictures are not read whole.
    const auto bytes = Read(*key, svg ? SvgHeader::kHeadBytes : PngHeader::kHeaderBytes);
    if (!bytes) return std::nullopt;
    auto size = svg ? SvgHeader::Size(*bytes) : PngHeader::Size(*bytes);
    if (!size) Log::Warning("AssetBundle '", name_, "': '", *key, "' is not a readable ", svg ? "SVG with a size" : "PNG");
    return size;
}

std::optional<std::string> AssetBundle::SpriteEntry(std::string_view spriteName) const {
    // Without this, an empty name plus an extension could match an entry called just ".png".
    if (spriteName.empty()) return std::nullopt;
    const std::string* key = Resolve(spriteName, Kind::Sprite);
    if (!key) return std::nullopt;
    const auto ext = std::filesystem::path(*key).extension();
    // Needed because an exact match ignores the kind: "data.json" would otherwise come back as a
    // sprite.
    if (ext != ".png" && ext != ".svg") return std::nullopt;
    return *key;
}

// Key pointers from Resolve end here; name_ stays for later log lines.
void AssetBundle::Unload() {
    entries_.clear();
    cache_.Clear();
    loaded_ = false;
}

}  // namespace engine
