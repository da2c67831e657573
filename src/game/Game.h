#pragma once

#include <string>
#include <vector>

namespace game {

// The game's entry point for the host: connects the platform bridge and the server client,
// then starts the scenes.
void Boot();
// Lets assets name every component class of the game and connects the routes that cross
// floors (the reward dispatcher's); before the first asset is read.
void InstallSubsystems();
// The event modules' install step, once per process unless InstallSubsystems ran it already:
// what reads the modules' rows outside a started game (the activity dispatcher in a tool or a
// test) asks for it first.
void InstallEvents();
// The game's services and scenes without the platform, for tests that bring their own fakes.
void StartScenes();
// Opens a panel of the running game scene through its opener (the runner's `open` step);
// false with a reason when it cannot.
bool OpenPanel(const std::string& name, const std::string& arg, std::string& error);
// step: 0 press its close, 1 ask whether it is open, 2 put it away.
bool ClosePanel(const std::string& name, int step, std::string& error);
std::vector<std::string> PanelList();
// A short label for a sprite drawn without a picture (a merge item's chain initial and level);
// empty when the game has none for it.
std::string SpriteLabel(const std::string& sprite);
// The sprites of the texts' sprite sheet, by index: `<sprite=0>` in a price is the coin.
const std::vector<std::string>& TextSpriteSheet();
// Forgets what a process keeps between scenes (the held player record, the server's answers),
// for runs of the whole game one after another in one process.
void ResetState();

}  // namespace game
