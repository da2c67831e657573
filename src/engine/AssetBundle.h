#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetCache.h"
#include "engine/Math.h"

namespace engine {

class Node;

// A set of named assets shipped or downloaded together: either a folder of asset files or
// one archive file (docs/asset-formats.md). Asset names are paths inside the bundle with
// their extension ("StartPanel.json", "icon/6105_1.png"); a lookup without the extension
// finds the first file of the kinds that the call reads.
class AssetBundle {
public:
    // Null and an error line when the folder or file is missing or malformed.
    static std::shared_ptr<AssetBundle> LoadFromFolder(const std::filesystem::path& folder);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    bool loaded() const { return loaded_; }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> AllAssetNames() const;  // sorted

    std::optional<std::string> LoadBytes(std::string_view assetName) const;
    std::optional<std::string> LoadText(std::string_view assetName) const;
    std::shared_ptr<const nlohmann::json> LoadJson(std::string_view assetName);
    // Built once into a detached template, as Resources::LoadPrefab.
    std::shared_ptr<const Node> LoadPrefab(std::string_view assetName);
    Node* Instantiate(std::string_view assetName, Node* parent = nullptr);
    // Native size of a PNG or SVG picture in the bundle.
    std::optional<Vec2> SpriteSize(std::string_view assetName) const;
    // The entry holding a sprite's picture ("icon/x" finds icon/x.png, else icon/x.svg); none,
    // and no log line, when the bundle has none.
    std::optional<std::string> SpriteEntry(std::string_view spriteName) const;

    // Forgets the assets and the templates; copies already made stay alive.
    void Unload();

    // Where an asset's bytes are: a whole file, or a slice of the archive.
    struct Entry {
        std::filesystem::path file;
        std::uint64_t offset = 0;
        std::optional<std::uint64_t> size;  // none: the whole file
    };

    AssetBundle(std::string name, std::map<std::string, Entry> entries);

private:
    enum class Kind { Data, Sprite, Any };
    const std::string* Resolve(std::string_view assetName, Kind kind) const;
    const std::string* ResolveOrLog(std::string_view assetName, Kind kind) const;
    std::optional<std::string> Read(const std::string& key, std::uint64_t limit = std::numeric_limits<std::uint64_t>::max()) const;

    std::string name_;
    std::map<std::string, Entry> entries_;
    AssetCache cache_;
    bool loaded_ = true;
};

}  // namespace engine
