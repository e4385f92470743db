#!/usr/bin/env bash
# Builds the libFuzzer target of the saved-game reader with clang (core alone) and runs it for a fixed
# time on our own saved games. FUZZ_SECONDS sets the time (default 60). A crash or hang fails the run
# and leaves the input beside the build as crash-* or timeout-*.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
bash "$root/tools/setup.sh"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
# New inputs go to a scratch folder; the committed seeds stay as they are.
work="$build/corpus"
mkdir -p "$work"
"$build/fuzz_spielstand" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/" -print_final_stats=1 "$work" "$root/fuzz/corpus"
