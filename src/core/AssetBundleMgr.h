#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/ConfigMgr.h"
#include "core/data/AssetBundleType.h"

namespace engine {
class AssetBundle;
}

namespace game {

// Knows every bundle kind: its file name, the version folder of the downloadable ones, where
// its file lies, which park bundle holds a build item; and remembers the bundles loaded so far,
// so that each is loaded once. Loading a file is the callers' work.
class AssetBundleMgr {
public:
    static constexpr int kKindCount = 28;
    // The director fetches the downloadable kinds in this order.
    static constexpr std::array<AssetBundleType, ConfigMgr::BundleCount> kDownloadOrder = {
        AssetBundleType::Role,  AssetBundleType::Park_1, AssetBundleType::Park_2,    AssetBundleType::Park_4,
        AssetBundleType::Park_5, AssetBundleType::Atlas, AssetBundleType::Different, AssetBundleType::Seek,
        AssetBundleType::Baby,  AssetBundleType::Loong,  AssetBundleType::Dress,     AssetBundleType::Park_3,
        AssetBundleType::Park_6};
    // Older versions of the downloadable bundles, removed once the queue is done.
    struct OldBundle {
        std::string_view version;
        std::string_view name;
    };
    static constexpr int kDeleteCount = 41;

    static AssetBundleMgr& getInstance();

    AssetBundleMgr(const AssetBundleMgr&) = delete;
    AssetBundleMgr& operator=(const AssetBundleMgr&) = delete;

    // Null for a kind not loaded yet, and for a value outside 1 to 28.
    std::shared_ptr<engine::AssetBundle> GetAssestBundle(AssetBundleType type) const;
    // Ignored outside 1 to 28.
    void SetAssetBundle(AssetBundleType type, std::shared_ptr<engine::AssetBundle> bundle);
    // Forgets every loaded bundle (a new game scene, tests).
    void Clear();

    static bool IsDownloadable(AssetBundleType type);
    // The kind's bundle read from its file (GetAssetBundleUrl); null when it does not open. A
    // downloaded file that does not open is damaged: the player's record marks it for download
    // again, so the next fetch replaces it.
    static std::shared_ptr<engine::AssetBundle> LoadFile(AssetBundleType type);
    // Empty outside 1 to 28.
    static std::string GetAssestBundleName(AssetBundleType type);
    // Empty for the kinds that are not downloaded. Also makes the version's folder in the data
    // folder (the data folder itself for an empty version).
    static std::string GetAssetsBundleVersion(AssetBundleType type);
    // Downloadable kinds: data folder / version / name; the others: shipped folder / platform / name.
    static std::filesystem::path GetAssetBundleUrl(AssetBundleType type);
    // Empty outside 0 to 40.
    static std::filesystem::path GetDeleteRedundantBundleUrl(int index);
    static OldBundle DeleteEntry(int index);
    // False, with a log line, when the folder is missing and cannot be made.
    static bool CreateDirctore(const std::filesystem::path& path);
    static AssetBundleType GetParkType(int itemId, int index);

    // Where the app's shipped bundles lie: the assets' "StreamingAssets" folder.
    static std::filesystem::path ShippedFolder();
    // The platform's folder name under it ("android", "ios", "windows"); the game's services
    // set it at start-up, and the editor's "windows" stands until then.
    static inline std::function<std::string()> PlatformName;

private:
    AssetBundleMgr() = default;

    std::array<std::shared_ptr<engine::AssetBundle>, kKindCount> bundles_{};
};

}  // namespace game
