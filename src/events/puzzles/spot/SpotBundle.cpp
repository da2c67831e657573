/*
 * Supplies the spot events with picture bundles and with what is read from them: sprite names from
 * a JSON index and positions from a prefab. Get returns a bundle already held or loads and
 * registers it; Sprite and Layout then work on that bundle. Failures come back as null, nullopt or
 * an empty list.
 */
#include "events/puzzles/spot/SpotBundle.h"

#include <set>

#include "core/AssetBundleMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace game {

std::shared_ptr<engine::AssetBundle> SpotBundle::Get(int type) {
    AssetBundleMgr& bundles = AssetBundleMgr::getInstance();
    const auto kind = static_cast<AssetBundleType>(type);
    if (auto held = bundles.GetAssestBundle(kind)) return held;
    // One line per bundle until it loads: a map asks for every row's picture.
    static std::set<int> reported;
    auto loaded = AssetBundleMgr::LoadFile(kind);
    if (!loaded) {
        if (reported.insert(type).second) engine::Log::Warning("Spot: picture bundle ", type, " cannot be loaded");
        return nullptr;
    }
    // Forgetting the type after a success lets a later failure of the same bundle be logged again.
    reported.erase(type);
    bundles.SetAssetBundle(kind, loaded);
    return loaded;
}

std::optional<std::string> SpotBundle::Sprite(engine::AssetBundle& bundle, const std::string& picture) {
    const auto index = bundle.LoadJson(kIndex);
    if (!index || !index->is_object()) return std::nullopt;
    const auto found = index->find(picture);
    // A value that is not a string counts as missing, so the conversion below cannot throw.
    if (found == index->end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Positions follow the order of the prefab's children and are relative to its root.
std::vector<engine::Vec3> SpotBundle::Layout(engine::AssetBundle& bundle, const std::string& name) {
    std::vector<engine::Vec3> at;
    const auto tree = bundle.LoadPrefab(name);
    if (!tree) return at;
    for (int i = 0; i < tree->childCount(); ++i) at.push_back(tree->GetChild(i)->localPosition());
    return at;
}

}  // namespace game
