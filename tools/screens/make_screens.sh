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
cmake --build "$build" -j4 --target mergegame devserver window_tests contact_sheet >&2

source tools/devserver/local.sh
start_local_server "$build"

# A player back after the opening: a new player's own record (its first board and order), started
# once headless, with the story, the first mission's scene and the first guides behind it.
printf 'ready 30\nwait 1\n' >"$work/start.txt"
"$build/mergegame" --headless --data "$work/new" --server "http://127.0.0.1:$port" --seed 7 \
  --script "$work/start.txt" >/dev/null 2>"$work/new.log" ||
  { echo "the new game's run failed; its log:" >&2; tail -20 "$work/new.log" >&2; exit 1; }
python3 tools/startup_order/returned.py "$work/new/prefs.db" --plot-off >"$work/save.json"
mkdir -p "$out/panels"
# Frames rather than seconds, so a busy machine still finishes each wipe and fade.
cat >"$work/steps.txt" <<STEPS
ready
frames 240
close *
frames 60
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
tools/xvfb-exec.sh "$build/mergegame" --data "$work/data" --server "http://127.0.0.1:$port" --put save_player_data "$work/save.json" \
  --script "$work/steps.txt" 2>"$work/game.log" ||
  { echo "the game's run failed; its log:" >&2; tail -20 "$work/game.log" >&2; exit 1; }

# Every panel, from the layout check's own run (it runs in ./test too), every rule failing; its
# faults go to $out/layout-faults.txt, the pictures are kept either way.
rm -f "$out"/panels/*.png "$out"/sheets/*.png
mkdir -p "$out/sheets"
MG_LAYOUT_STRICT=1 MG_SCREENS_DIR="$PWD/$out/panels" tools/xvfb-exec.sh "$build/window_tests" \
  --gtest_filter='WindowGameTest.EveryPanelIsLaidOutReadableAndUnobstructed' >"$work/check.txt" 2>&1 || true
grep -E "layout check:|^[A-Z][A-Za-z]+ " "$work/check.txt" | grep -v "^\[" >"$out/layout-faults.txt" || true
cat "$out/layout-faults.txt" >&2

events=$(grep -o 'Show[A-Z][A-Za-z]*Panel' src/ui/EventOpenerList.h | sed 's/^Show//' | sort -u)
family() { sed -E 's/^([A-Z][a-z]+).*/\1/' <<<"$1"; }
# One contact sheet a family (the panels' leading word), a quarter of the window's size: these
# are what git keeps of the panels.
families=$(for png in "$out"/panels/*.png; do family "$(basename "$png" .png)"; done | sort -u)
for f in $families; do
  "$build/contact_sheet" "$out/sheets/$f.png" 6 4 "$out"/panels/"$f"[A-Z]*.png "$out"/panels/"$f".png 2>/dev/null ||
    "$build/contact_sheet" "$out/sheets/$f.png" 6 4 "$out"/panels/"$f"*.png
done
{
  echo "# Screens"
  echo
  echo "Made by \`tools/screens/make_screens.sh\` in a 540 x 960 window (software renderer, Xvfb)."
  echo "The first screens come from a new game with the story and the first guides behind it; every"
  echo "panel and board from the run of the window's layout check: a save at level 30 (missions"
  echo "6001 to 6009 done) against the local game server's shipped schedule, each panel opened"
  echo "through its opener as its caller does and left to settle. Git keeps a contact sheet a family"
  echo "(\`sheets/\`, each picture a quarter of the window's size); the full-size pictures"
  echo "(\`panels/\`) and the check's fault list (\`layout-faults.txt\`) are not kept: run the script"
  echo "to see them."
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
  echo "Each sheet reads left to right, top to bottom, in the order its list gives."
  for f in $families; do
    names=()
    for png in "$out"/panels/"$f"[A-Z]*.png "$out"/panels/"$f".png; do [[ -f "$png" ]] && names+=("$(basename "$png" .png)"); done
    ((${#names[@]})) || for png in "$out"/panels/"$f"*.png; do names+=("$(basename "$png" .png)"); done
    echo
    echo "### $f"
    echo
    echo "![$f](sheets/$f.png)"
    echo
    for name in "${names[@]}"; do
      if grep -qx "$name" <<<"$events"; then
        need="its event ($f) running in the shipped schedule, the level-30 save"
      elif [[ "$name" == Interface ]]; then
        need="the town with the HUD, the level-30 save"
      else
        need="the level-30 save"
      fi
      echo "- $name: $need"
    done
  done
} >"$out/index.md"
ls "$out"/*.png | wc -l >&2
ls "$out"/panels/*.png | wc -l >&2
du -sh "$out/sheets" >&2
