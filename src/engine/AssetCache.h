#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {

class Node;

// Parsed JSON and built node-tree templates by file, so each asset is read and built once.
// Failures are not kept: a fixed file is read again on the next call.
class AssetCache {
public:
    using Reader = std::function<std::optional<std::string>()>;

    // `read` runs only on a miss; `source` names the asset in log lines.
    std::shared_ptr<const nlohmann::json> Json(const std::string& key, const Reader& read, const std::string& source);
    std::shared_ptr<const Node> Prefab(const std::string& key, const Reader& read, const std::string& source,
                                       const std::string& defaultName);
    void Clear();

private:
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> json_;
    std::unordered_map<std::string, std::shared_ptr<const Node>> prefabs_;
};

}  // namespace engine
