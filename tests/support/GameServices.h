#pragma once

#include <filesystem>

namespace testing_support {

// What a fixture with game panels needs before its first asset: the settings store in
// `dataDir`, a fresh player, every component class registered and the phone's screen size.
// False when the store does not open.
bool StartGameServices(const std::filesystem::path& dataDir);

}  // namespace testing_support
