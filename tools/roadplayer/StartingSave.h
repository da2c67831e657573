#pragma once

#include <string>

namespace game {
struct PlayerData;
}  // namespace game

namespace roadplayer {

// Spends every tutorial and first-time flag of a record, as a player past them has.
void ClearOperateFlags(game::PlayerData& save);
// Marks every event's first-time tutorial as seen (each event record's IsGuide), so their
// start panels open plainly and close with their own buttons.
void SeeEveryEventTutorial(game::PlayerData& save);

// A player just past the board's tutorial: the first merges made, the first tool and gift
// opened, mission 6001 booked with its rewards still in the chest, every tutorial flag spent,
// the events' own tutorials seen.
std::string PastTheTutorialSave();
// A new game with the plots off, so the opening runs without its dialogue.
std::string NewGameSave();

}  // namespace roadplayer
