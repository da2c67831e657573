/*
 * Maps each bundle kind to a name, a version and a file path, and holds the opened bundles. A kind
 * with a version lives in a version folder under the persistent data path; one without ships in
 * StreamingAssets. LoadFile only opens a bundle, and SetAssetBundle is what holds it and mounts
 * its sprites. Kind values start at 1 while the arrays start at 0, so lookups check the range
 * through Info before they subtract 1.
 */
#include "core/AssetBundleMgr.h"

#include <system_error>
#include <utility>

#include "core/PlayerDataManager.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// A row's position is its key, so a row inserted in the middle would shift the kinds after it. New
// kinds go at the end.
struct KindInfo {
    std::string_view name;
    std::string_view version;  // empty: shipped with the app
};

// Indexed by kind value - 1.
constexpr std::array<KindInfo, AssetBundleMgr::kKindCount> kKinds = {{
    {"build", ""},      {"extend", ""},   {"park1", "1.0.3"}, {"fill", ""},      {"new", ""},
    {"different", "1.0.0"}, {"atlas", "1.0.18"}, {"seek", "1.0.1"}, {"four", ""}, {"five", ""},
    {"park2", "1.0.6"}, {"six", ""},      {"seven", ""},      {"park3", "1.0.1"}, {"eight", ""},
    {"baby", "1.0.2"},  {"park4", "1.0.1"}, {"park5", "1.0.3"}, {"park6", "1.0.0"}, {"nine", ""},
    {"ten", ""},        {"role", "1.0.1"}, {"eleven", ""},    {"twelve", ""},    {"loong", "1.0.1"},
    {"dress", "1.0.4"}, {"thirteen", ""}, {"fourteen", ""},
}};

// Version and name pairs of superseded downloads. None is a current pair from kKinds, and that
// must hold, since these paths are the ones handed out as redundant. When a version is raised
// there, its old pair belongs here and kDeleteCount grows with it.
constexpr std::array<AssetBundleMgr::OldBundle, AssetBundleMgr::kDeleteCount> kOldBundles = {{
    {"1.0.0", "seek"},
    {"1.0.0", "atlas"}, {"1.0.1", "atlas"}, {"1.0.2", "atlas"}, {"1.0.3", "atlas"}, {"1.0.4", "atlas"},
    {"1.0.5", "atlas"}, {"1.0.6", "atlas"}, {"1.0.7", "atlas"}, {"1.0.8", "atlas"}, {"1.0.9", "atlas"},
    {"1.0.10", "atlas"}, {"1.0.11", "atlas"}, {"1.0.12", "atlas"}, {"1.0.13", "atlas"}, {"1.0.14", "atlas"},
    {"1.0.15", "atlas"}, {"1.0.16", "atlas"}, {"1.0.17", "atlas"},
    {"1.0.0", "park1"}, {"1.0.1", "park1"}, {"1.0.2", "park1"},
    {"1.0.0", "park2"}, {"1.0.1", "park2"}, {"1.0.2", "park2"}, {"1.0.3", "park2"}, {"1.0.4", "park2"},
    {"1.0.5", "park2"},
    {"1.0.0", "park4"},
    {"1.0.0", "park5"}, {"1.0.1", "park5"}, {"1.0.2", "park5"},
    {"1.0.0", "baby"}, {"1.0.1", "baby"},
    {"1.0.0", "role"},
    {"1.0.0", "loong"},
    {"1.0.0", "dress"}, {"1.0.1", "dress"}, {"1.0.2", "dress"}, {"1.0.3", "dress"},
    {"1.0.0", "park3"},
}};

// Value 3 reads row 2, "park1" at "1.0.3". Zero, negative values and values past the last kind
// give null.
const KindInfo* Info(AssetBundleType type) {
    const int value = static_cast<int>(type);
    if (value < 1 || value > AssetBundleMgr::kKindCount) return nullptr;
    return &kKinds[static_cast<size_t>(value - 1)];
}

}  // namespace

AssetBundleMgr& AssetBundleMgr::getInstance() {
    static AssetBundleMgr instance;
    return instance;
}

std::shared_ptr<engine::AssetBundle> AssetBundleMgr::GetAssestBundle(AssetBundleType type) const {
    // Null comes back both for an unknown kind and for a kind with no bundle held.
    if (!Info(type)) return nullptr;
    return bundles_[static_cast<size_t>(type) - 1];
}

// A held bundle's pictures are sprites wherever a sprite is drawn, the window included.
void AssetBundleMgr::SetAssetBundle(AssetBundleType type, std::shared_ptr<engine::AssetBundle> bundle) {
    if (!Info(type)) return;
    auto& held = bundles_[static_cast<size_t>(type) - 1];
    // The old bundle is unmounted while it is still held, because its name is needed for that.
    // Passing null just drops the held bundle.
    if (held) engine::Resources::UnmountSprites(held->name());
    held = std::move(bundle);
    if (held) engine::Resources::MountSprites(held);
}

void AssetBundleMgr::Clear() {
    // Unmounting comes before the array is emptied, since the names come from the held bundles.
    for (const auto& held : bundles_)
        if (held) engine::Resources::UnmountSprites(held->name());
    bundles_ = {};
}

bool AssetBundleMgr::IsDownloadable(AssetBundleType type) {
    const KindInfo* info = Info(type);
    return info && !info->version.empty();
}

std::string AssetBundleMgr::GetAssestBundleName(AssetBundleType type) {
    const KindInfo* info = Info(type);
    return info ? std::string(info->name) : std::string();
}

// Asking for the version also makes its folder, so a download has somewhere to go. An empty
// version names the data folder itself. A failure to make it is logged, and the version is
// returned all the same.
std::string AssetBundleMgr::GetAssetsBundleVersion(AssetBundleType type) {
    const KindInfo* info = Info(type);
    std::string version = info ? std::string(info->version) : std::string();
    CreateDirctore(engine::Application::persistentDataPath() / version);
    return version;
}

std::shared_ptr<engine::AssetBundle> AssetBundleMgr::LoadFile(AssetBundleType type) {
    auto bundle = engine::AssetBundle::LoadFromFile(GetAssetBundleUrl(type));
    // A shipped bundle that fails to open just gives null, as it has no download record to reset.
    if (bundle || !IsDownloadable(type)) return bundle;
    for (DownloadAssetBundleData& record : PlayerDataManager::playerData().DownloadAssetBundleList) {
        if (record.Type != type || record.Status != DownloadStatus::Success) continue;
        // Only records marked Success are reset, so one in any other state is left as it is.
        record.Status = DownloadStatus::None;
        engine::Log::Warning("AssetBundleMgr: the downloaded bundle ", GetAssestBundleName(type),
                             " does not open; it is fetched again");
    }
    return nullptr;
}

// Kind value 3 gives "1.0.3/park1" under the persistent data path. Value 1 gives
// "StreamingAssets/windows/build" under the resource root when no PlatformName is set.
std::filesystem::path AssetBundleMgr::GetAssetBundleUrl(AssetBundleType type) {
    const std::string name = GetAssestBundleName(type);
    if (IsDownloadable(type)) return engine::Application::persistentDataPath() / GetAssetsBundleVersion(type) / name;
    return ShippedFolder() / (PlatformName ? PlatformName() : std::string("windows")) / name;
}

// Index 0 gives "1.0.0/seek" under the data path. An index out of range gives an empty path, which
// the caller must check before using it. Nothing is deleted here.
std::filesystem::path AssetBundleMgr::GetDeleteRedundantBundleUrl(int index) {
    if (index < 0 || index >= kDeleteCount) return {};
    const OldBundle entry = DeleteEntry(index);
    return engine::Application::persistentDataPath() / entry.version / entry.name;
}

AssetBundleMgr::OldBundle AssetBundleMgr::DeleteEntry(int index) {
    if (index < 0 || index >= kDeleteCount) return {};
    return kOldBundles[static_cast<size_t>(index)];
}

// True means the folder exists afterwards, whether it was there or has just been made with its
// parents. Errors arrive through the error code, so a file system failure is logged instead of
// thrown.
bool AssetBundleMgr::CreateDirctore(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return true;
    std::filesystem::create_directories(path, ec);
    if (!ec) return true;
    engine::Log::Error("AssetBundleMgr: cannot make the folder ", path.string(), ": ", ec.message());
    return false;
}

// Ids 8001 to 8013 split at indexes 6 and 12, so item 8005 at index 9 is in Park_2. Ids 8020 to
// 8040 split at 6 only. Every other id, 8014 to 8019 included, falls to Park_4 whatever its index.
AssetBundleType AssetBundleMgr::GetParkType(int itemId, int index) {
    if (itemId >= 8001 && itemId <= 8013) {
        if (index <= 6) return AssetBundleType::Park_1;
        return index <= 12 ? AssetBundleType::Park_2 : AssetBundleType::Park_3;
    }
    if (itemId >= 8020 && itemId <= 8040) return index <= 6 ? AssetBundleType::Park_5 : AssetBundleType::Park_6;
    return AssetBundleType::Park_4;
}

std::filesystem::path AssetBundleMgr::ShippedFolder() { return engine::Resources::Root() / "StreamingAssets"; }

}  // namespace game
