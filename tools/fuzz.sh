#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/*Fuzz.cpp) with clang and fuzzes each for a while,
# starting from its kept corpus. Exits non-zero when a target crashes, leaks or fails to build;
# the input that did it is left in build/fuzz/findings/ and belongs in tests/fuzz/corpus/ once
# fixed, so every build replays it.
#   tools/fuzz.sh [seconds per target] [target...]     (default: 60 seconds, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
tools/ensure-packages.sh
targets=("$@")
if ((${#targets[@]} == 0)); then
  for src in tests/fuzz/*Fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMG_SANITIZE=ON \
  -DMG_WERROR=ON -DMG_FUZZ=ON -DMG_WINDOW=OFF -DMG_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
findings="$build/findings"
mkdir -p "$findings"
for target in "${targets[@]}"; do
  # PlayerDataFuzz replays and grows tests/fuzz/corpus/player_data.
  corpus=$(sed -E 's/Fuzz$//; s/([a-z])([A-Z])/\1_\2/g' <<<"$target" | tr '[:upper:]' '[:lower:]')
  work=$(mktemp -d)
  cp "tests/fuzz/corpus/$corpus"/* "$work/"
  echo "fuzzing $target for ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/$target-" "$work"
  rm -rf "$work"
done
