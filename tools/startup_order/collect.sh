#!/usr/bin/env bash
# Writes sections.txt beside this script: the functions a headless start runs (a new player and a
# returning level-30 player against the local server's full schedule), one code section a line,
# for the Release link's layout (MG_STARTUP_ORDER in CMakeLists.txt). Run it on a Release build
# after the code changed much; a stale list only lays fewer of them side by side.
#   tools/startup_order/collect.sh [BUILD_DIR]     # default build/release
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
source "$root/tools/devserver/local.sh"
start_local_server "$build"

printf 'ready 30\nwait 1\n' >"$work/start.txt"
start() {
  local name=$1
  shift
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$name.cg" \
    "$build/mergegame" --headless --data "$work/$name" --server "http://127.0.0.1:$port" --seed 1 \
    --script "$work/start.txt" "$@" >/dev/null 2>>"$work/valgrind.log"
}
start new
python3 "$here/level30.py" "$work/new/prefs.db" >"$work/level30.json"
start level30 --put save_player_data "$work/level30.json"
python3 "$here/sections.py" "$build/mergegame" "$work/new.cg" "$work/level30.cg" >"$here/sections.txt"
echo "$(wc -l <"$here/sections.txt") sections written to $here/sections.txt"
