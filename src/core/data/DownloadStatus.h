#pragma once

namespace game {

// Download state of one downloadable bundle.
enum class DownloadStatus : int {
    None = 0,
    Ing = 1,
    Success = 2,
    Fail = 3,
};

}  // namespace game
