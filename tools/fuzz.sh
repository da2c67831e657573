#!/usr/bin/env bash
# Fuzzes the save loader with libFuzzer (clang) for a while, starting from the kept corpus.
# New inputs that find faults belong in tests/fuzz/corpus/ so every build replays them.
#   tools/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
command -v clang++ >/dev/null || { echo "needs clang and its runtime: apt-get install clang libclang-rt-14-dev"; exit 1; }
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMG_SANITIZE=ON \
  -DMG_FUZZ=ON -DMG_WINDOW=OFF -DMG_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target PlayerDataFuzz
work=$(mktemp -d)
cp tests/fuzz/corpus/player_data/* "$work/"
"$build/PlayerDataFuzz" -max_total_time="$seconds" "$work"
