#!/usr/bin/env bash
# The long soak: scripted whole games, 1000 rounds over 20 seeds in one process, with every rule of a
# running game checked after each turn and battle, and resident memory after 50 and after all rounds
# (the run fails when the later figure is more than 10 % above the earlier one). Not part of CI.
#
#   bash tools/soak.sh                 1000 rounds, seeds 1 to 20
#   bash tools/soak.sh SEED            replays one seed (50 rounds), e.g. the seed of a finding
#   bash tools/soak.sh SEED ROUNDS     replays one seed for that many rounds
#
# SELVARAN_SOAK_SEED, SELVARAN_SOAK_SEEDS and SELVARAN_SOAK_ROUNDS may be set instead, SELVARAN_SOAK_TRACE=1
# prints every scripted action. BUILD_DIR chooses the build (default build/); a sanitizer build (with
# SANITIZE=1 BUILD_TYPE=Debug) plays the same games and reports the memory without judging it.
set -euo pipefail
source "$(dirname "$0")/headless.sh"
if [ $# -ge 1 ]; then
  export SELVARAN_SOAK_SEED="$1" SELVARAN_SOAK_SEEDS=1 SELVARAN_SOAK_ROUNDS="${2:-50}"
fi
export SELVARAN_SOAK_SEED="${SELVARAN_SOAK_SEED:-1}"
export SELVARAN_SOAK_SEEDS="${SELVARAN_SOAK_SEEDS:-20}"
export SELVARAN_SOAK_ROUNDS="${SELVARAN_SOAK_ROUNDS:-1000}"
cd "$build/bin"
exec ./tests_soak --gtest_filter='LongSoak.*'
