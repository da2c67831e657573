/*
 * Finds asset bundles for the town through a set of replaceable functions held in one shared
 * instance. Acquire asks for an already loaded bundle first, then loads from file and hands the
 * result to setBundle, so later requests can reuse it. The default functions forward to the bundle
 * manager and the game manager.
 */
#include "town/TownBundles.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/AssetBundleMgr.h"
#include "game/GameMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// Downloadable kinds come only from their downloaded file; the shipped ones from the shipped
// folder's file, else from their authored folder under the assets.
TownBundles::BundlePtr LoadShippedOrDownloaded(AssetBundleType type) {
    const std::filesystem::path file = AssetBundleMgr::GetAssetBundleUrl(type);
    // The error_code overload makes a failed file check return false instead of throwing.
    std::error_code ec;
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) return AssetBundleMgr::LoadFile(type);
    if (AssetBundleMgr::IsDownloadable(type)) return nullptr;
    return TownBundles::LoadAuthored(type);
}

TownBundles Defaults() {
    TownBundles b;
    b.getBundle = [](AssetBundleType type) { return AssetBundleMgr::getInstance().GetAssestBundle(type); };
    b.setBundle = [](AssetBundleType type, TownBundles::BundlePtr bundle) {
        AssetBundleMgr::getInstance().SetAssetBundle(type, std::move(bundle));
    };
    b.loadBundle = LoadShippedOrDownloaded;
    b.parkType = &AssetBundleMgr::GetParkType;
    b.downloadIndex = [] { return GameMgr::getInstance()->GetDownloadIndex(); };
    return b;
}

}  // namespace

TownBundles& TownBundles::Get() {
    static TownBundles bundles = Defaults();
    return bundles;
}

// Clears the manager as well as the functions, since the default getBundle would otherwise still
// return bundles kept there.
void TownBundles::Reset() {
    AssetBundleMgr::getInstance().Clear();
    Get() = Defaults();
}

std::string TownBundles::BundleName(AssetBundleType type) {
    static constexpr std::array<const char*, 28> kNames = {
        "build", "extend", "park1", "fill", "new", "different", "atlas", "seek", "four", "five",
        "park2", "six", "seven", "park3", "eight", "baby", "park4", "park5", "park6", "nine",
        "ten", "role", "eleven", "twelve", "loong", "dress", "thirteen", "fourteen"};
    const int v = static_cast<int>(type);
    // The table follows the enum's numeric order: 1 gives index 0, "build", and 28 gives index 27,
    // "fourteen". Inserting a name in the middle would shift all later types.
    return v >= 1 && v <= 28 ? kNames[static_cast<size_t>(v - 1)] : "";
}

TownBundles::BundlePtr TownBundles::LoadAuthored(AssetBundleType type) {
    const std::string name = BundleName(type);
    // An empty name would make the path point at the bundles folder itself.
    if (name.empty()) return nullptr;
    return engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles" / name);
}

TownBundles::BundlePtr TownBundles::Acquire(AssetBundleType type) {
    TownBundles& b = Get();
    if (auto bundle = b.getBundle ? b.getBundle(type) : nullptr) return bundle;
    auto bundle = b.loadBundle ? b.loadBundle(type) : nullptr;
    // A failure is not remembered, so the next Acquire of this type tries the load again.
    if (!bundle) {
        engine::Log::Error("TownBundles: bundle '", BundleName(type), "' cannot be opened");
        return nullptr;
    }
    if (b.setBundle) b.setBundle(type, bundle);
    return bundle;
}

}  // namespace game
