#!/usr/bin/env bash
# Remakes the gallery docs/screens/: the first screens of a new game (town, board after the first
# merge, mission panel, level-up) and a picture of every panel and board, taken in the same run as
# the window's layout check (WindowGameTest.EveryPanelIsLaidOutReadableAndUnobstructed: a save at
# level 30 against the local game server's shipped schedule, each panel opened by its opener and
# settled). Writes docs/screens/index.md and prints each first screen's placeholders.
#   tools/screens/make_screens.sh [BUILD_DIR]     (default build/test, configured as ./test does)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/test}
out=docs/screens
[[ -f "$build/build.ninja" ]] ||
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMG_SANITIZE=ON -DMG_WERROR=ON -DMG_SHARED=ON >/dev/null
cmake --build "$build" -j4 --target mergegame devserver window_tests >&2

source tools/devserver/local.sh
start_local_server "$build"

flags='"firstCanvas": false, "firstCheckerboard": false, "firstMerge": false, "firstSeekPanel": false, "firstMission": false, "firstOpenMission": false'
echo "{\"SettingData\": {\"Plot\": false}, \"OperateData\": {\"firstGame\": true, $flags}}" >"$work/save.json"
mkdir -p "$out/panels"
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
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
xvfb-run -a "$build/mergegame" --data "$work/data" --server "http://127.0.0.1:$port" --put save_player_data "$work/save.json" \
  --script "$work/steps.txt" 2>"$work/game.log" ||
  { echo "the game's run failed; its log:" >&2; tail -20 "$work/game.log" >&2; exit 1; }

# Every panel, from the layout check's own run (it runs in ./test too); its
# faults go to $out/layout-faults.txt, the pictures are kept either way.
rm -f "$out"/panels/*.png
MG_SCREENS_DIR="$PWD/$out/panels" xvfb-run -a "$build/window_tests" \
  --gtest_filter='WindowGameTest.EveryPanelIsLaidOutReadableAndUnobstructed' >"$work/check.txt" 2>&1 || true
grep -E "layout check:|^[A-Z][A-Za-z]+ " "$work/check.txt" | grep -v "^\[" >"$out/layout-faults.txt" || true
cat "$out/layout-faults.txt" >&2

events=$(grep -o 'Show[A-Z][A-Za-z]*Panel' src/ui/EventOpenerList.h | sed 's/^Show//' | sort -u)
{
  echo "# Screens"
  echo
  echo "Made by \`tools/screens/make_screens.sh\` in a 540 x 960 window (software renderer, Xvfb)."
  echo "The first screens come from a new game with the story and the first guides behind it; every"
  echo "panel and board from the run of the window's layout check: a save at level 30 (missions"
  echo "6001 to 6009 done) against the local game server's shipped schedule, each panel opened"
  echo "through its opener as its caller does and left to settle. The panel pictures (\`panels/\`,"
  echo "some 14 MB) and the check's fault list (\`layout-faults.txt\`) are not kept in git: run the"
  echo "script to see them."
  echo
  echo "## First screens"
  echo
  echo "| screen | picture | needs |"
  echo "|---|---|---|"
  echo "| town | ![town](town.png) | a new game |"
  echo "| board | ![board](board.png) | the first board, after its first merge |"
  echo "| mission | ![mission](mission.png) | a new game |"
  echo "| level-up | ![level-up](levelup.png) | a new game |"
  echo
  echo "## Panels and boards"
  echo
  echo "| panel | picture | needs |"
  echo "|---|---|---|"
  for png in "$out"/panels/*.png; do
    name=$(basename "$png" .png)
    if grep -qx "$name" <<<"$events"; then
      need="its event ($(sed -E 's/^([A-Z][a-z]+).*/\1/' <<<"$name")) running in the shipped schedule, the level-30 save"
    elif [[ "$name" == Interface ]]; then
      need="the town with the HUD, the level-30 save"
    else
      need="the level-30 save"
    fi
    echo "| $name | ![$name](panels/$name.png) | $need |"
  done
} >"$out/index.md"
ls "$out"/*.png | wc -l >&2
ls "$out"/panels/*.png | wc -l >&2
