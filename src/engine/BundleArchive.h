#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AssetBundle.h"

namespace engine {

// The one-file bundle format: a magic line, a one-line JSON index of names, offsets and
// sizes, then the payloads back to back (docs/asset-formats.md).
class BundleArchive {
public:
    // Writes (name, bytes) pairs through a temporary file; false (and a log line) on failure.
    static bool Write(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& assets);
    // The archive's bytes; none (and a log line) when a name is not a plain relative path.
    static std::optional<std::string> Encode(const std::vector<std::pair<std::string, std::string>>& assets);
    // The entries of an archive, checked against the file's size; none when malformed.
    static std::optional<std::map<std::string, AssetBundle::Entry>> ReadIndex(const std::filesystem::path& file);

    static constexpr std::string_view kMagic = "MGBUNDLE 1\n";
};

}  // namespace engine
