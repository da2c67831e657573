#include "devserver/BundleShelf.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "devserver/ServerSettings.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"

namespace devserver {
namespace {

using Assets = std::vector<std::pair<std::string, std::string>>;

std::optional<Assets> ReadFolder(const std::filesystem::path& folder) {
    Assets assets;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        if (!in) return std::nullopt;
        assets.emplace_back(it->path().lexically_relative(folder).generic_string(),
                            std::string(std::istreambuf_iterator<char>(in), {}));
    }
    if (ec) return std::nullopt;
    return assets;
}

}  // namespace

std::filesystem::path BundleShelf::DefaultRoot() {
    // The settings file lies in assets/configs; the bundles beside that folder.
    return ServerSettings::DefaultPath().parent_path().parent_path() / "bundles";
}

void BundleShelf::Load(const std::filesystem::path& root) {
    archives_.clear();
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(root, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (!it->is_directory(ec)) continue;
        const std::string name = it->path().filename().string();
        const auto assets = ReadFolder(it->path());
        const auto bytes = assets ? engine::BundleArchive::Encode(*assets) : std::nullopt;
        if (!bytes) {
            engine::Log::Error("devserver: bundle folder ", name, " cannot be packed; not served");
            continue;
        }
        archives_[name] = *bytes;
    }
    if (ec) engine::Log::Warning("devserver: no bundles served from ", root.string(), ": ", ec.message());
}

std::optional<std::string> BundleShelf::Find(std::string_view path) const {
    if (!path.starts_with(kPath)) return std::nullopt;
    const std::string_view rest = path.substr(kPath.size());
    const size_t version = rest.find('/');
    const size_t platform = version == std::string_view::npos ? version : rest.find('/', version + 1);
    if (platform == std::string_view::npos) return std::nullopt;
    const std::string_view name = rest.substr(platform + 1);
    const auto it = archives_.find(name);
    if (it == archives_.end()) return std::nullopt;
    return it->second;
}

}  // namespace devserver
