#!/usr/bin/env bash
# Configures and builds the game into $BUILD_DIR (default: build/). SANITIZE=1 builds with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
args=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DSELVARAN_WERROR=ON)
if [ "${SANITIZE:-0}" = 1 ]; then
  args+=(-DSELVARAN_SANITIZE=ON -DSELVARAN_BENCH=OFF)
fi
cmake -S "$root" -B "$build" "${args[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
