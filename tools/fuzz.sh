#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/*Fuzz.cpp) with clang and fuzzes each for a while,
# starting from its kept corpus. The game's libraries are instrumented too, so the fuzzer sees
# the coverage of the code it reaches. Exits non-zero when a target crashes, leaks or fails to
# build; the input that did it is left in build/fuzz/findings/ and belongs in
# tests/fuzz/corpus/ once fixed, so every build replays it. Each target's coverage (edges, and
# features) is printed at the end.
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
# Line tables are all a crash report needs, and full debug info would double the memory and
# disk the instrumented build takes.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMG_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DMG_WERROR=ON -DMG_FUZZ=ON -DMG_WINDOW=OFF -DMG_BENCH=OFF >/dev/null
jobs=$(tools/build-jobs.sh)
# A job killed for memory fails with no message: build what is left once more, one at a time.
cmake --build "$build" -j"$jobs" --target "${targets[@]}" || cmake --build "$build" -j1 --target "${targets[@]}"
findings="$build/findings"
mkdir -p "$findings"
summary=()
for target in "${targets[@]}"; do
  # PlayerDataFuzz replays and grows tests/fuzz/corpus/player_data.
  corpus=$(sed -E 's/Fuzz$//; s/([a-z])([A-Z])/\1_\2/g' <<<"$target" | tr '[:upper:]' '[:lower:]')
  work=$(mktemp -d)
  log="$build/$target.log"
  cp "tests/fuzz/corpus/$corpus"/* "$work/"
  echo "fuzzing $target for ${seconds}s"
  # A hang of ten seconds on one input is a fault too.
  status=0
  "$build/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$work" >"$log" 2>&1 || status=$?
  grep -E "^#[0-9]+ +(INITED|DONE)|ERROR|SUMMARY" "$log" || true
  rm -rf "$work"
  coverage=$(grep -oE "cov: [0-9]+ ft: [0-9]+" "$log" | tail -1)
  summary+=("$target: ${coverage:-no coverage reported}")
  if ((status != 0)); then
    printf '%s\n' "${summary[@]}"
    echo "$target failed; its log is $log" >&2
    exit "$status"
  fi
done
echo "coverage after ${seconds}s per target (edges, features):"
printf '  %s\n' "${summary[@]}"
