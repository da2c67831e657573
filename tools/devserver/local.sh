# Sourced by the tools that play against the local game server: makes a scratch folder ($work),
# starts the server from BUILD_DIR on a free loopback port with the extra arguments given, sets
# $port, and stops the server and removes the folder when the script exits.
#   source tools/devserver/local.sh; start_local_server BUILD_DIR [devserver arguments...]
start_local_server() {
  local build=$1
  shift
  work=$(mktemp -d)
  server=""
  trap '[[ -n "$server" ]] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
  "$build/devserver" --port 0 --print-port --db "$work/server.db" "$@" >"$work/port" 2>"$work/server.log" &
  server=$!
  for _ in $(seq 100); do [[ -s "$work/port" ]] && break; sleep 0.05; done
  port=$(head -n1 "$work/port")
  [[ -n "$port" ]] || { echo "the local game server did not start; see $work/server.log" >&2; exit 1; }
}
