#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/data/AssetBundleType.h"
#include "engine/Http.h"
#include "engine/HttpResult.h"
#include "net/DownloadFailure.h"

namespace game {

// The steps of one bundle download that do not wait: its address, its progress, and putting
// the finished file in place. A download goes to a temporary file beside the bundle and is
// renamed over the old one only once it is complete and reads as a bundle.
class BundleDownload {
public:
    static constexpr const char* kPath = "/qo/tidelark/direct/";

    // base + "/qo/tidelark/direct/" + version + "/" + platform + "/" + file name.
    static std::string Address(const std::string& base, AssetBundleType type, const std::string& platform);
    static std::filesystem::path TempPath(const std::filesystem::path& file);
    // From 0 to 1; 0 while the size is unknown.
    static float Fraction(const engine::HttpProgress& progress);
    // Bytes so far as the 32-bit count the speed text reads.
    static int ByteCount(const engine::HttpProgress& progress);
    // Nothing when the bundle is in place, else why not (with an error line).
    static std::optional<DownloadFailure> Store(const engine::HttpResult& result, const engine::HttpProgress& progress,
                                                const std::filesystem::path& temp, const std::filesystem::path& file);
};

}  // namespace game
