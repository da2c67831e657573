#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// The downloadable bundles the resource server hands out: each folder under the bundle root
// packed into one archive when the server starts, so the served files always match the
// authored content. Any version and platform in the path get the same file.
class BundleShelf {
public:
    static constexpr std::string_view kPath = "/qo/tidelark/direct/";

    // The project's assets/bundles folder.
    static std::filesystem::path DefaultRoot();

    // Packs every folder under `root`; one that cannot be read is logged and left out.
    void Load(const std::filesystem::path& root);
    // The archive for "/qo/tidelark/direct/<version>/<platform>/<name>", when there is one.
    std::optional<std::string> Find(std::string_view path) const;
    // Replaces (or adds) the bytes served for a name (tests serve broken files this way).
    void Put(const std::string& name, std::string bytes) { archives_[name] = std::move(bytes); }
    size_t size() const { return archives_.size(); }

private:
    std::map<std::string, std::string, std::less<>> archives_;
};

}  // namespace devserver
