#pragma once

namespace game {

// Why a bundle download failed: the transfer or the file (worth asking again soon), or the
// server sent bytes that are no bundle (asking again in this run would fetch the same bytes).
enum class DownloadFailure { Transfer, Unreadable };

}  // namespace game
