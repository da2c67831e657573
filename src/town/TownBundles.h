#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/data/AssetBundleType.h"

namespace engine {
class AssetBundle;
}

namespace game {

// The town's seam to the bundle manager: which bundles are loaded, loading one from its
// file, the park bundle of a park item and the download count. The defaults read the shipped
// bundle folders (assets/bundles/<name>/), so the town works before the manager is wired in.
struct TownBundles {
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;

    std::function<BundlePtr(AssetBundleType)> getBundle;                // loaded bundle, or null
    std::function<void(AssetBundleType, BundlePtr)> setBundle;          // keeps a loaded bundle
    std::function<BundlePtr(AssetBundleType)> loadBundle;               // from its file; null when missing
    std::function<AssetBundleType(int itemId, int skin)> parkType;      // the park bundle of an item
    std::function<int()> downloadIndex;                                 // bundle types fetched so far

    // The instance the town uses; tests and the integrator replace members.
    static TownBundles& Get();
    // Back to the defaults, with no bundle loaded.
    static void Reset();
    // "build", "park1", ... for 1 to 28; empty otherwise.
    static std::string BundleName(AssetBundleType type);
    // A bundle from its authored folder under the assets, downloadable kinds included.
    static BundlePtr LoadAuthored(AssetBundleType type);
    // The loaded bundle, or the one loaded from its file and kept; null when it cannot open.
    static BundlePtr Acquire(AssetBundleType type);
};

}  // namespace game
