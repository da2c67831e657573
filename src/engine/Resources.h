#pragma once

#include <filesystem>
#include <memory>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

class AssetBundle;
class Node;

// The shipped assets, found by path under one root folder ("panel/Shop", "configs/initScene",
// "tables/Item.csv"). Paths can come from tables and server data, so a path that would leave
// the root is refused. A missing resource is a logged error and an empty result.
class Resources {
public:
    // Also forgets every cached asset. The default root is the build's asset folder.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    static void ClearCache();

    // True when a file exists for the path as given or with one of the known extensions.
    static bool Exists(std::string_view path);
    // The path as given, else with .json, .txt, .csv, .xml or .bytes appended.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::string> LoadBytes(std::string_view path);
    // Parsed once and kept; null when missing or not valid JSON.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

    // A node-tree asset built once into a detached template that never enters the world.
    static std::shared_ptr<const Node> LoadPrefab(std::string_view path);
    // A live copy of the template under `parent` (a scene root when null); null when missing.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);

    // Sprites are "<root>/<name>.png"; without the picture the sprite manifest
    // ("sprites.json", {"icon/x": [w, h]}) may still know the sprite and its size. A sprite
    // with neither is drawn as a placeholder, so these two do not log.
    static bool SpriteExists(std::string_view name);
    static std::optional<Vec2> SpriteSize(std::string_view name);

    // A loaded bundle's pictures (a downloaded atlas) are sprites too, found after the asset
    // folder's own. Mounting a bundle of a name already mounted replaces that one.
    static void MountSprites(std::shared_ptr<const AssetBundle> bundle);
    static void UnmountSprites(std::string_view bundleName);
    // Counts mounts and unmounts, so a cache of lookups knows when to look again.
    static int SpriteMounts();

    // Where a sprite's picture is, for whoever draws it: a file under the root or an entry of a
    // mounted bundle. `id` names the picture uniquely.
    struct SpritePicture {
        std::string id;
        bool svg = false;
        std::filesystem::path file;
        std::shared_ptr<const AssetBundle> bundle;
        std::string entry;
    };
    static std::optional<SpritePicture> FindSprite(std::string_view name);
    static std::optional<std::string> ReadSprite(const SpritePicture& picture);

    // The file of an audio clip ("sounds/click" finds sounds/click.wav, .ogg or .mp3).
    static std::optional<std::filesystem::path> FindAudio(std::string_view name);
};

}  // namespace engine
