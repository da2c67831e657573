#pragma once

namespace game {

class GameDataMgr;

// Whether an event runs, as the main board's feeds ask it: its HUD button shows.
bool EventRunning(int activity);

// The game scene's tables, through the panel manager; null before the scene exists.
const GameDataMgr* EventTables();

}  // namespace game
