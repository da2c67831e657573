/*
 * Resolves paths against a root by their text alone, without asking the file system. Relative
 * paths are screened and joined; absolute ones are normalised like the root and then compared with
 * it part by part.
 */
#include "engine/SafePath.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
bool PlainRelative(const std::filesystem::path& p) {
    const std::string& s = p.native();
    if (s.find('\0') != std::string::npos || s.find('\\') != std::string::npos) return false;
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Comparing parts keeps "/data" from matching "/database". Equal paths count as a prefix.
bool IsPrefix(const std::filesystem::path& prefix, const std::filesystem::path& p) {
    auto it = p.begin();
    for (const auto& part : prefix) {
        if (it == p.end() || *it != part) return false;
        ++it;
    }
    return true;
}
}  // namespace

std::optional<std::filesystem::path> SafePath::Under(const std::filesystem::path& root,
                                                     const std::filesystem::path& relative) {
    if (root.empty() || !PlainRelative(relative)) return std::nullopt;
    return Normal(root / relative);
}

std::optional<std::filesystem::path> SafePath::Inside(const std::filesystem::path& root,
                                                      const std::filesystem::path& path) {
    if (!path.is_absolute()) return Under(root, path);
    if (root.empty() || path.native().find('\0') != std::string::npos) return std::nullopt;
    auto normal = Normal(path);
    if (!IsPrefix(Normal(root), normal)) return std::nullopt;
    return normal;
}

std::filesystem::path SafePath::Normal(const std::filesystem::path& path) {
    // "/" has no filename either, but no relative path as well, so it is left as it is.
    auto normal = path.lexically_normal();
    // "data/" and "data" must compare equal, or the folder itself could pass for a child.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

}  // namespace engine
