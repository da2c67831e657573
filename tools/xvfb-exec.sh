#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and returns its exit code. The server picks
# a free display number itself (-displayfd), so any number of these can start at once: two
# `xvfb-run -a` started together can pick the same number, and one of them then fails.
set -uo pipefail
dir="$(mktemp -d)"
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
stop() {
  kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 130' INT TERM
number=""
read -r number <"$dir/display" || true
if [[ -z "$number" ]]; then
  echo "xvfb-exec: the virtual display did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
