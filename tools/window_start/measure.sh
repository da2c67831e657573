#!/usr/bin/env bash
# Times the desktop start as a player sees it: from starting the game's process to its first
# drawn frame of the game scene, in a window on a virtual X display, against the local game
# server with the schedule that ./play serves, with nothing saved. Prints each run and the median
# in milliseconds. The game writes a line once that frame is drawn (the runner's `ready` step,
# then `print`); the time to that line is the figure. Drawing is SDL's software renderer and the
# sound goes nowhere, as in the window tests, unless the environment says otherwise.
#   tools/window_start/measure.sh [BUILD_DIR] [RUNS]     # default build/release, 10 runs
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-10}
if [[ -z "${MG_WINDOW_START_DISPLAY:-}" ]]; then
  # One virtual display for every run, so its own start is no part of any figure.
  MG_WINDOW_START_DISPLAY=1 exec "$root/tools/xvfb-exec.sh" "$0" "$build" "$runs"
fi
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
source "$root/tools/devserver/local.sh"
start_local_server "$build" --schedule "$root/tools/devserver/fixtures/live_schedule.json"

printf 'ready\nprint GameCanvas\nquit\n' >"$work/ready.txt"
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  # The first line marks the frame; the rest is read to the end so the game's quit never blocks.
  ms=$("$build/mergegame" --data "$work/data$i" --server "http://127.0.0.1:$port" --script "$work/ready.txt" \
         2>>"$work/game.log" | { read -r _ && echo $((($(date +%s%N) - start) / 1000000)); cat >/dev/null; } || true)
  [[ -n "$ms" ]] || { echo "run $i: the game scene was never drawn; its log:" >&2; tail -20 "$work/game.log" >&2; exit 1; }
  echo "run $i: $ms ms"
  times+=("$ms")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}')
echo "median of $runs: $median ms to the first drawn game frame (load: $(cut -d' ' -f1-3 /proc/loadavg))"
