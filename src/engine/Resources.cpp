/*
 * Resolves asset names to files under one root folder and reads, parses or caches them. File
 * lookups go through FindFile, which checks the path against the root before touching the disk and
 * tries the name as given, then with each extension. Sprites have two further sources, searched in
 * this order: mounted bundles, then the size manifest. The root, cache, manifest and bundles share
 * one process-wide state; changing the root drops the cache and manifest but keeps the bundles
 * mounted.
 */
#include "engine/Resources.h"

#include <fstream>
#include <iterator>
#include <span>

#include "engine/AssetBundle.h"
#include "engine/AssetCache.h"
#include "engine/AssetExtensions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PngHeader.h"
#include "engine/SafePath.h"
#include "engine/SvgHeader.h"

namespace engine {

namespace {
using Extensions = std::span<const std::string_view>;

struct State {
    std::filesystem::path root = MG_ASSET_DIR;
    AssetCache cache;
    std::optional<nlohmann::json> spriteManifest;  // loaded on first use
    std::vector<std::shared_ptr<const AssetBundle>> spriteBundles;
    int spriteMounts = 0;
};

State& S() {
    static State state;
    return state;
}

std::optional<std::filesystem::path> FindFile(std::string_view path, Extensions extensions) {
    const auto base = SafePath::Under(S().root, std::filesystem::path(path));
    if (!base || path.empty()) return std::nullopt;
    std::error_code ec;
    // The exact name wins over an extended one: for "tables/Item.csv" no extension is tried when
    // that file exists.
    if (std::filesystem::is_regular_file(*base, ec)) return base;
    for (std::string_view ext : extensions) {
        auto candidate = *base;
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindOrLog(std::string_view what, std::string_view path, Extensions extensions) {
    // Checked here as well as in FindFile only to tell a refused path from a missing file in the
    // log.
    if (!SafePath::Under(S().root, std::filesystem::path(path))) {
        Log::Error("Resources: ", what, " path '", path, "' is refused: it leaves the asset folder");
        return std::nullopt;
    }
    auto file = FindFile(path, extensions);
    if (!file) Log::Error("Resources: ", what, " '", path, "' not found");
    return file;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read '", file.string(), "'");
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const nlohmann::json& SpriteManifest() {
    auto& s = S();
    if (!s.spriteManifest) {
        // Set to an empty object before reading, so a missing or bad manifest is not read again on
        // each lookup, only after ClearCache.
        s.spriteManifest = nlohmann::json::object();
        if (auto file = FindFile("sprites.json", {})) {
            // Exceptions are turned off: unreadable or malformed text yields a discarded value,
            // which is not an object and lands in the error branch.
            auto parsed = nlohmann::json::parse(ReadFile(*file).value_or(""), nullptr, false);
            if (parsed.is_object()) s.spriteManifest = std::move(parsed);
            else Log::Error("Resources: sprites.json is not a JSON object; ignored");
        }
    }
    return *s.spriteManifest;
}

std::optional<Vec2> ManifestSize(std::string_view name) {
    const auto& manifest = SpriteManifest();
    const auto it = manifest.find(std::string(name));
    if (it == manifest.end()) return std::nullopt;
    const auto& v = *it;
    // The size test comes before the indexing. [64, 32] passes; [64, -1] and [64, 1.5] are refused
    // with a warning.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_unsigned() || !v[1].is_number_unsigned()) {
        Log::Warning("Resources: sprites.json entry '", name, "' must be [width, height]");
        return std::nullopt;
    }
    return Vec2{v[0].get<float>(), v[1].get<float>()};
}

std::string BaseName(std::string_view path) { return std::filesystem::path(path).stem().string(); }
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    S().root = root;
    ClearCache();
}

const std::filesystem::path& Resources::Root() { return S().root; }

void Resources::ClearCache() {
    auto& s = S();
    s.cache.Clear();
    s.spriteManifest.reset();
}

bool Resources::Exists(std::string_view path) {
    return FindFile(path, AssetExtensions::kData) || FindFile(path, AssetExtensions::kSprite) || FindFile(path, AssetExtensions::kAudio);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FindOrLog("text", path, AssetExtensions::kData);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::LoadBytes(std::string_view path) {
    const auto file = FindOrLog("data", path, AssetExtensions::kData);
    return file ? ReadFile(*file) : std::nullopt;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    const auto file = FindOrLog("JSON", path, AssetExtensions::kData);
    if (!file) return nullptr;
    // The lambda borrows file, a local, so the cache must not keep it after this call returns.
    return S().cache.Json(file->string(), [&] { return ReadFile(*file); }, std::string(path));
}

std::shared_ptr<const Node> Resources::LoadPrefab(std::string_view path) {
    const auto file = FindOrLog("prefab", path, AssetExtensions::kData);
    if (!file) return nullptr;
    return S().cache.Prefab(file->string(), [&] { return ReadFile(*file); }, std::string(path), BaseName(path));
}

Node* Resources::Instantiate(std::string_view path, Node* parent) {
    const auto tree = LoadPrefab(path);
    return tree ? Node::Instantiate(*tree, parent) : nullptr;
}

bool Resources::SpriteExists(std::string_view name) { return FindSprite(name) || ManifestSize(name); }

std::optional<Vec2> Resources::SpriteSize(std::string_view name) {
    if (const auto picture = FindSprite(name)) {
        // A bundle's answer is final, even when empty; an unreadable file under the root warns and
        // falls back to the manifest size.
        if (picture->bundle) return picture->bundle->SpriteSize(picture->entry);
        if (auto size = picture->svg ? SvgHeader::SizeOfFile(picture->file) : PngHeader::SizeOfFile(picture->file))
            return size;
        Log::Warning("Resources: sprite '", name, "' is not a readable ", picture->svg ? "SVG with a size" : "PNG");
    }
    return ManifestSize(name);
}

void Resources::MountSprites(std::shared_ptr<const AssetBundle> bundle) {
    if (!bundle) return;
    // An earlier mount of this name goes first. The parameter keeps the bundle alive even if it is
    // the one being removed. The unmount and the mount both count, so one call adds two to the
    // counter.
    UnmountSprites(bundle->name());
    S().spriteBundles.push_back(std::move(bundle));
    ++S().spriteMounts;
}

void Resources::UnmountSprites(std::string_view bundleName) {
    auto& bundles = S().spriteBundles;
    std::erase_if(bundles, [&](const auto& bundle) { return bundle->name() == bundleName; });
    // Counts even when no bundle matched, so a new number means look again, not that a sprite
    // really changed.
    ++S().spriteMounts;
}

int Resources::SpriteMounts() { return S().spriteMounts; }

std::optional<Resources::SpritePicture> Resources::FindSprite(std::string_view name) {
    if (const auto file = FindFile(name, AssetExtensions::kSprite))
        return SpritePicture{file->string(), file->extension() == ".svg", *file, nullptr, {}};
    // Bundles are searched in mount order, and the first with the name wins; a remounted one goes
    // to the end.
    for (const auto& bundle : S().spriteBundles) {
        if (auto entry = bundle->SpriteEntry(name)) {
            const bool svg = std::filesystem::path(*entry).extension() == ".svg";
            // The result shares ownership of the bundle, so ReadSprite still has it to read from
            // after an unmount.
            return SpritePicture{bundle->name() + ":" + *entry, svg, {}, bundle, std::move(*entry)};
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadSprite(const SpritePicture& picture) {
    return picture.bundle ? picture.bundle->LoadBytes(picture.entry) : ReadFile(picture.file);
}

std::optional<std::filesystem::path> Resources::FindAudio(std::string_view name) {
    // Unlike the sprite lookup, this one logs a missing file.
    return FindOrLog("audio clip", name, AssetExtensions::kAudio);
}

}  // namespace engine
