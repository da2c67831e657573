"""Prints a returning level-30 player's save, made from a new player's saved record."""
import json
import sqlite3
import sys

store = sqlite3.connect(sys.argv[1])
(text,) = store.execute("SELECT value FROM prefs WHERE key = 'save_player_data'").fetchone()
player = json.loads(text)
player["Level"] = 30
player["Gold"] = 54321
player["OperateData"]["firstGame"] = False
# A new player's record stops in the first mission's scene, which every start then replays; a
# player back at level 30 found it through long ago (the start books the mission as done).
player["OperateData"]["firstSeekPanel"] = False
# ... and the board's, the town's and the missions' first steps with it: a returning player is
# not taught the board again.
for flag in ("firstCanvas", "firstCheckerboard", "firstMerge", "firstMission", "firstOpenMission"):
    player["OperateData"][flag] = False
print(json.dumps(player, separators=(",", ":")))
