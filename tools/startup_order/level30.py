"""Prints a returning level-30 player's save, made from a new player's saved record."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from returned import returned, stored  # noqa: E402

player = returned(stored(sys.argv[1]))
player["Level"] = 30
player["Gold"] = 54321
print(json.dumps(player, separators=(",", ":")))
