#pragma once

#include "core/data/AssetBundleType.h"
#include "core/data/DownloadStatus.h"

namespace game {

// Download state of one bundle; the list holds at most one entry per type.
struct DownloadAssetBundleData {
    AssetBundleType Type = AssetBundleType::None;
    DownloadStatus Status = DownloadStatus::None;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Status", Status);
    }
};

}  // namespace game
