#include "town/TownBundles.h"

#include <array>

#include "core/GameMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

std::map<AssetBundleType, TownBundles::BundlePtr>& Loaded() {
    static std::map<AssetBundleType, TownBundles::BundlePtr> loaded;
    return loaded;
}

AssetBundleType DefaultParkType(int itemId, int skin) {
    if (itemId >= 8001 && itemId <= 8013)
        return skin <= 6 ? AssetBundleType::Park_1 : skin <= 12 ? AssetBundleType::Park_2 : AssetBundleType::Park_3;
    if (itemId >= 8020 && itemId <= 8040) return skin <= 6 ? AssetBundleType::Park_5 : AssetBundleType::Park_6;
    return AssetBundleType::Park_4;
}

TownBundles Defaults() {
    TownBundles b;
    b.getBundle = [](AssetBundleType type) {
        const auto it = Loaded().find(type);
        return it == Loaded().end() ? nullptr : it->second;
    };
    b.setBundle = [](AssetBundleType type, TownBundles::BundlePtr bundle) { Loaded()[type] = std::move(bundle); };
    b.loadBundle = [](AssetBundleType type) -> TownBundles::BundlePtr {
        const std::string name = TownBundles::BundleName(type);
        if (name.empty()) return nullptr;
        return engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles" / name);
    };
    b.parkType = DefaultParkType;
    b.downloadIndex = [] { return GameMgr::getInstance()->GetDownloadIndex(); };
    return b;
}

}  // namespace

TownBundles& TownBundles::Get() {
    static TownBundles bundles = Defaults();
    return bundles;
}

void TownBundles::Reset() {
    Loaded().clear();
    Get() = Defaults();
}

std::string TownBundles::BundleName(AssetBundleType type) {
    static constexpr std::array<const char*, 28> kNames = {
        "build", "extend", "park1", "fill", "new", "different", "atlas", "seek", "four", "five",
        "park2", "six", "seven", "park3", "eight", "baby", "park4", "park5", "park6", "nine",
        "ten", "role", "eleven", "twelve", "loong", "dress", "thirteen", "fourteen"};
    const int v = static_cast<int>(type);
    return v >= 1 && v <= 28 ? kNames[static_cast<size_t>(v - 1)] : "";
}

TownBundles::BundlePtr TownBundles::Acquire(AssetBundleType type) {
    TownBundles& b = Get();
    if (auto bundle = b.getBundle ? b.getBundle(type) : nullptr) return bundle;
    auto bundle = b.loadBundle ? b.loadBundle(type) : nullptr;
    if (!bundle) {
        engine::Log::Error("TownBundles: bundle '", BundleName(type), "' cannot be opened");
        return nullptr;
    }
    if (b.setBundle) b.setBundle(type, bundle);
    return bundle;
}

}  // namespace game
