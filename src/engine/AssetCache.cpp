/*
 * Returns the stored object for a key, or on a miss runs the caller's reader, builds the object
 * and stores it, so cache and callers share one read-only instance.
 */
#include "engine/AssetCache.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeTreeReader.h"

namespace engine {

std::shared_ptr<const nlohmann::json> AssetCache::Json(const std::string& key, const Reader& read,
                                                       const std::string& source) {
    if (auto it = json_.find(key); it != json_.end()) return it->second;
    const auto text = read();
    if (!text) return nullptr;
    // With exceptions turned off, bad text comes back as a discarded value, tested next.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("'", source, "' is not valid JSON");
        return nullptr;
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    json_.emplace(key, shared);
    return shared;
}

std::shared_ptr<const Node> AssetCache::Prefab(const std::string& key, const Reader& read, const std::string& source,
                                               const std::string& defaultName) {
    // A hit ignores the other arguments, so the first caller's default name stays.
    if (auto it = prefabs_.find(key); it != prefabs_.end()) return it->second;
    const auto text = read();
    if (!text) return nullptr;
    std::shared_ptr<const Node> tree = NodeTreeReader::FromText(*text, source, defaultName);
    if (tree) prefabs_.emplace(key, tree);
    return tree;
}

// Objects that callers still hold live on; the next request builds a separate one.
void AssetCache::Clear() {
    json_.clear();
    prefabs_.clear();
}

}  // namespace engine
