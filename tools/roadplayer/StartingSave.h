#pragma once

namespace game {
struct PlayerData;
}  // namespace game

namespace roadplayer {

// Spends every tutorial and first-time flag of a record, as a player past them has: for tests
// that start a feature's play past its guides (the road player follows them instead).
void ClearOperateFlags(game::PlayerData& save);
// Marks every event's first-time tutorial as seen (each event record's IsGuide), so their
// start panels open plainly and close with their own buttons.
void SeeEveryEventTutorial(game::PlayerData& save);

}  // namespace roadplayer
