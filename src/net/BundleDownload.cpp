/*
 * Works out where a bundle is fetched from and stored, turns its progress into display values, and
 * moves the finished file into place. Store is the last step: it checks the transfer, then the
 * content, and only then touches the old bundle, so a bad download leaves the old file as it was.
 * Each failure also tries to delete the temporary file.
 */
#include "net/BundleDownload.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>

#include "core/AssetBundleMgr.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"

namespace game {
namespace {

void Discard(const std::filesystem::path& temp) {
    // The error code keeps remove from throwing; its result is ignored because the caller already
    // has a failure to report.
    std::error_code ec;
    std::filesystem::remove(temp, ec);
}

bool Incomplete(const engine::HttpProgress& progress) {
    // A total of 0 means the size is unknown, so there is nothing to compare; 900 of 1000 bytes
    // counts as incomplete.
    return progress.total > 0 && progress.received < progress.total;
}

}  // namespace

std::string BundleDownload::Address(const std::string& base, AssetBundleType type, const std::string& platform) {
    return base + kPath + AssetBundleMgr::GetAssetsBundleVersion(type) + "/" + platform + "/" +
           AssetBundleMgr::GetAssestBundleName(type);
}

std::filesystem::path BundleDownload::TempPath(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    // += appends without a separator, so "a.bundle" becomes "a.bundle.download" in the same
    // folder, which keeps the later rename within one file system.
    temp += ".download";
    return temp;
}

float BundleDownload::Fraction(const engine::HttpProgress& progress) {
    if (progress.total <= 0) return 0.0f;
    const double fraction = static_cast<double>(progress.received) / static_cast<double>(progress.total);
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

int BundleDownload::ByteCount(const engine::HttpProgress& progress) {
    // Clamped before the cast: 3000000000 bytes become 2147483647 instead of a wrapped value.
    return static_cast<int>(std::clamp<int64_t>(progress.received, 0, std::numeric_limits<int>::max()));
}

std::optional<DownloadFailure> BundleDownload::Store(const engine::HttpResult& result, const engine::HttpProgress& progress,
                                                     const std::filesystem::path& temp, const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (!result.ok() || Incomplete(progress)) {
        if (result.failure == engine::HttpResult::Failure::File) engine::Log::Error(result.error, "     write fail");
        else engine::Log::Warning("NetworkMgr: bundle ", name, " not fetched (status ", result.status, ")");
        Discard(temp);
        return DownloadFailure::Transfer;
    }
    if (!engine::BundleArchive::ReadIndex(temp)) {
        engine::Log::Error("NetworkMgr: the downloaded ", name, " is not a readable bundle; it is dropped");
        Discard(temp);
        return DownloadFailure::Unreadable;
    }
    std::error_code ec;
    // A folder in the file's place would refuse every rename, and each retry would fail alike.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file, ec))) {
        engine::Log::Warning("NetworkMgr: a folder stands where the bundle ", name, " belongs; it is removed");
        std::filesystem::remove_all(file, ec);
    }
    // rename sets ec anew, so an error left by the folder check, for example because no old file
    // exists, does not count as a failure below.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        engine::Log::Error(ec.message(), "     delete fail");
        Discard(temp);
        return DownloadFailure::Transfer;
    }
    return std::nullopt;
}

}  // namespace game
