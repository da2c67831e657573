#!/usr/bin/env bash
# Remakes docs/screens/{town,board,mission,levelup}.png: builds the game, starts the local game
# server on a free loopback port, and plays a first game (story and tutorial behind it) in a
# 540 x 960 window under xvfb-run, taking a screenshot of each screen. Also prints the
# placeholders each screen drew, which should be none.
#   tools/screens/make_screens.sh [BUILD_DIR]     (default build/release)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
out=docs/screens
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMG_TESTS=OFF -DMG_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target mergegame devserver >&2

work=$(mktemp -d)
server=""
trap '[[ -n "$server" ]] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
"$build/devserver" --port 0 --print-port --db "$work/devserver.db" >"$work/port" 2>"$work/devserver.log" &
server=$!
for _ in $(seq 100); do [[ -s "$work/port" ]] && break; sleep 0.05; done
port=$(head -n1 "$work/port")
[[ -n "$port" ]] || { echo "the local game server did not start; see $work/devserver.log" >&2; exit 1; }

flags='"firstCanvas": false, "firstCheckerboard": false, "firstMerge": false, "firstSeekPanel": false, "firstMission": false, "firstOpenMission": false'
echo "{\"SettingData\": {\"Plot\": false}, \"OperateData\": {\"firstGame\": true, $flags}}" >"$work/save.json"
mkdir -p "$out"
# Frames rather than seconds, so a busy machine still finishes each wipe and fade.
cat >"$work/steps.txt" <<STEPS
ready
frames 240
screenshot $out/town.png
placeholders
open CheckerboardPanel
frames 150
drag cell 22 cell 29
frames 60
screenshot $out/board.png
placeholders
open MissionPanel
frames 120
screenshot $out/mission.png
placeholders
open LevelPanel 0
frames 120
screenshot $out/levelup.png
placeholders
quit
STEPS
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy xvfb-run -a "$build/mergegame" --data "$work/data" \
  --server "http://127.0.0.1:$port" --put save_player_data "$work/save.json" --script "$work/steps.txt" 2>"$work/game.log" ||
  { echo "the game's run failed; its log:" >&2; tail -20 "$work/game.log" >&2; exit 1; }
ls -l "$out"/*.png
