#!/usr/bin/env bash
# The battle stress run: many random battles (sides, relations, speeds including combat speed 0, retreats,
# rounds ended without action, guests retreating after the host has lost everything, rammings with a
# company's last unit), each played at the battle screen by scripted human companies, with the field rules
# checked after every round and every battle required to reach one of its endings and to hand the turn
# and the screen back to its host; then a few fixed battles. Not part of CI; the normal test run plays a
# few seeds and the fixed battles.
#
#   bash tools/battles.sh                 1000 battles, seeds 1 to 1000
#   bash tools/battles.sh SEED            replays one seed
#   bash tools/battles.sh SEED COUNT      COUNT battles from SEED on
#
# SELVARAN_BATTLES_LOG=FILE writes every battle's log (its log lines, messages, titles and boxes) to FILE.
# BUILD_DIR chooses the build (default build/).
set -euo pipefail
source "$(dirname "$0")/headless.sh"
if [ $# -ge 1 ]; then
  export SELVARAN_BATTLES_SEED="$1" SELVARAN_BATTLES_COUNT="${2:-1}"
fi
export SELVARAN_BATTLES_SEED="${SELVARAN_BATTLES_SEED:-1}"
export SELVARAN_BATTLES_COUNT="${SELVARAN_BATTLES_COUNT:-1000}"
if [ -n "${SELVARAN_BATTLES_LOG:-}" ]; then
  export SELVARAN_BATTLES_LOG="$(realpath -m "$SELVARAN_BATTLES_LOG")"
fi
cd "$build/bin"
exec ./tests_soak --gtest_filter='LongBattles.*'
