#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" >/dev/null
build="${BUILD_DIR:-$root/build}"
# The game writes its autosave and reads its help into the folder it starts in.
cd "$build/bin"
exec ./selvaran
