#pragma once

#include <filesystem>

namespace game {
class CanvasMgr;
class GameDataMgr;
class Interface;
}  // namespace game

namespace testing_support {

// What a fixture with game panels needs before its first asset: the settings store in
// `dataDir`, a fresh player, every component class registered and the phone's screen size.
// False when the store does not open.
bool StartGameServices(const std::filesystem::path& dataDir);

// The game canvas with its panel manager reading `tables` and the top bar over it, as fixtures
// that open panels build them. Null members when an asset is missing.
struct PanelCanvas {
    game::CanvasMgr* mgr = nullptr;
    game::Interface* hud = nullptr;
};
PanelCanvas MakePanelCanvas(game::GameDataMgr& tables);

}  // namespace testing_support
