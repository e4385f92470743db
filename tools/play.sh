#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" >/dev/null
build="${BUILD_DIR:-$root/build}"
# The game finds its sounds, music and help beside itself and writes its autosave (sv24auto.svs) into
# the user's data folder, ~/.local/share/selvaran, whatever folder it is started from.
exec "$build/bin/selvaran"
