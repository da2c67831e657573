"""Prints a returning player's save, made from a new player's saved record: the opening behind them.
   returned.py PREFS_DB [--plot-off]"""
import json
import sqlite3
import sys


def returned(player):
    """A new player's record stops in the first mission's scene, which every start then replays; a
    player back later found it through long ago (the start books the mission as done), and the
    board's, the town's and the missions' first steps with it: they are not taught them again."""
    for flag in ("firstGame", "firstSeekPanel", "firstCanvas", "firstCheckerboard", "firstMerge",
                 "firstMission", "firstOpenMission"):
        player["OperateData"][flag] = False
    return player


def stored(db):
    (text,) = sqlite3.connect(db).execute("SELECT value FROM prefs WHERE key = 'save_player_data'").fetchone()
    return json.loads(text)


if __name__ == "__main__":
    player = returned(stored(sys.argv[1]))
    if "--plot-off" in sys.argv[2:]:
        player["SettingData"]["Plot"] = False
    print(json.dumps(player, separators=(",", ":")))
