#!/usr/bin/env bash
# Sets up and builds the game, runs every benchmark program in bench/ (headless) and prints the median of
# each figure beside its goal. BENCH_REPETITIONS sets the repetitions per benchmark (default 5).
# Exits non-zero when a figure that has a goal misses it.
set -euo pipefail
source "$(dirname "$0")/headless.sh"
reps="${BENCH_REPETITIONS:-5}"

# name | goal in milliseconds (wall time) | what it measures
goals='
BM_RundenendeUndZugbeginn/4|0.2|end of turn without battles, four companies, rules alone
BM_ZugendeVierFirmenMitBildschirm|20|end of turn without battles, four companies, 100 units each, screens repainted
BM_FeldAufstellen|0.5|battle set-up of 300 units
BM_SpielstandSchreiben|2|save of a full game
BM_SpielstandLesen|2|load of a full game
BM_ComputerrundeSechzigGegenDreissig|1|one computer round of 60 armed units against 30
BM_UmlaufTickGemalt|0.3|one painted orbit tick of the system map
BM_Wahl|0.02|one presidential election on the state
BM_FuenfhundertKaufen|5|a Shift-click buying 500 units on the exchange
'

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
for program in "$build"/bin/bench_*; do
  "$program" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
             --benchmark_format=csv 2>/dev/null | grep '_median"' >>"$results" || true
done

awk -F, -v goals="$goals" '
BEGIN {
  n = split(goals, lines, "\n")
  for (i = 1; i <= n; i++) {
    if (split(lines[i], f, "|") == 3) { goal[f[1]] = f[2]; what[f[1]] = f[3] }
  }
  scale["ns"] = 1e-6; scale["us"] = 1e-3; scale["ms"] = 1; scale["s"] = 1000
  printf "%-40s %12s %12s  %s\n", "benchmark (median)", "time", "goal", "result"
  missed = 0
}
{
  name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
  ms = $3 * scale[$5]
  if (name in goal) {
    ok = ms < goal[name] + 0
    if (!ok) missed++
    printf "%-40s %9.4g ms %9s ms  %s (%s)\n", name, ms, goal[name], ok ? "met" : "MISSED", what[name]
    seen[name] = 1
  } else {
    printf "%-40s %9.4g ms %12s\n", name, ms, "no goal"
  }
}
END {
  for (name in goal) if (!(name in seen)) { printf "%-40s %12s %9s ms  NOT RUN (%s)\n", name, "-", goal[name], what[name]; missed++ }
  exit missed > 0
}' "$results"
