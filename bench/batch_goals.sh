#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch's throughput goals, side by side with a baseline build in one
# hyperfine session per input: 1,000,000 succeeding cases (one worker and
# the default), the varied cases of bench/compare (about nine in ten fail)
# and a mix that gives all eleven keys and "sep" on every line. Before
# timing, the two builds must answer each input byte for byte alike at one,
# two and three workers.
# Usage: bench/batch_goals.sh CALC BASELINE_CALC [CASES, default 1000000] [RUNS, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
calc=$(realpath "${1:?path to vexno-calc}")
baseline=$(realpath "${2:?path to the baseline vexno-calc}")
cases=${3:-1000000}
runs=${4:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Succeeding cases: heights, distance, channel and power spread over what
# real stations have, the other inputs left at the window's values.
awk -v n="$cases" 'BEGIN {
    srand(7);
    for (i = 0; i < n; i++)
        printf("{\"id\":%d,\"H\":\"%d\",\"h\":\"%d\",\"R\":\"%d\",\"f\":\"%d\",\"P\":\"%d\"}\n", i,
               100 + int(rand() * 400), 5 + int(rand() * 40), 1 + int(rand() * 60), 48 + int(rand() * 800),
               1000 + int(rand() * 99000));
}' > "$work/succeeding.jsonl"
python3 bench/compare/varied_cases.py "$cases" > "$work/varied.jsonl"
# All eleven keys and a separator on every line, as bench/batch_throughput.sh writes them.
awk -v n="$cases" 'BEGIN {
    srand(42);
    for (i = 0; i < n; i++) {
        H = int(rand() * 500) + 1; h = int(rand() * 50);
        R = int(rand() * 60); f = 48 + int(rand() * 900);
        printf("{\"id\":%d,\"H\":\"%d\",\"h\":\"%d\",\"R\":\"%d\",\"f\":\"%d\",\"P\":\"%d\",\"m\":\"0,%d\",\"beta\":\"0,%d\",\"fstar\":\"100\",\"L\":\"%d\",\"band\":%d,\"sep\":\",\"}\n",
               i, H, h, R, f, int(rand() * 100000), 13 + int(rand() * 87), int(rand() * 9) + 1, int(rand() * 60), 1 + int(rand() * 4));
    }
}' > "$work/eleven-keys.jsonl"

for input in succeeding varied eleven-keys; do
    "$baseline" --batch < "$work/$input.jsonl" > "$work/base.out"
    for jobs in 1 2 3; do
        "$calc" --batch --jobs "$jobs" < "$work/$input.jsonl" > "$work/current.out"
        cmp -s "$work/base.out" "$work/current.out" ||
            { echo "$input: answers differ from the baseline at --jobs $jobs" >&2; exit 1; }
    done
    failing=$(grep -c '"error":{' "$work/base.out" || true)
    echo "== $input: $cases cases, $failing failing; answers identical to the baseline's at --jobs 1, 2 and 3"
    hyperfine --warmup 1 --runs "$runs" --export-json "$work/$input.json" \
        -n "baseline, jobs 1" "$baseline --batch --jobs 1 < $work/$input.jsonl > /dev/null" \
        -n "current, jobs 1" "$calc --batch --jobs 1 < $work/$input.jsonl > /dev/null" \
        -n "baseline, default jobs" "$baseline --batch < $work/$input.jsonl > /dev/null" \
        -n "current, default jobs" "$calc --batch < $work/$input.jsonl > /dev/null" > /dev/null
    python3 - "$work/$input.json" "$cases" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["results"]
cases = int(sys.argv[2])
for r in runs:
    rates = sorted(cases / t for t in r["times"])
    mean = cases / r["mean"]
    print(f'   {r["command"]:>22}: {mean:>12,.0f} cases/s (mean; runs {rates[0]:,.0f} to {rates[-1]:,.0f})')
EOF
done
