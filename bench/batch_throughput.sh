#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Throughput of `vexno-calc --batch`, whole process: generates N cases
# (default 100000) with varied inputs, a few failing, and times the batch with
# hyperfine, with one worker and with the default (the cores available).
# Given a baseline build, runs it side by side in the same hyperfine session,
# checks that both answer every case byte for byte alike, and prints the
# ratios.
# Usage: bench/batch_throughput.sh path/to/vexno-calc [cases] [baseline/vexno-calc]
set -euo pipefail
calc=${1:?path to vexno-calc}
cases=${2:-100000}
baseline=${3:-}
input=$(mktemp --suffix=.jsonl)
results=$(mktemp --suffix=.json)
trap 'rm -f "$input" "$results" "$input".*' EXIT

awk -v n="$cases" 'BEGIN {
    srand(42);
    for (i = 0; i < n; i++) {
        H = int(rand() * 500) + 1; h = int(rand() * 50);   # h 0 fails now and then
        R = int(rand() * 60); f = 48 + int(rand() * 900);
        printf("{\"id\":%d,\"H\":\"%d\",\"h\":\"%d\",\"R\":\"%d\",\"f\":\"%d\",\"P\":\"%d\",\"m\":\"0,%d\",\"beta\":\"0,%d\",\"fstar\":\"100\",\"L\":\"%d\",\"band\":%d,\"sep\":\",\"}\n",
               i, H, h, R, f, int(rand() * 100000), 13 + int(rand() * 87), int(rand() * 9) + 1, int(rand() * 60), 1 + int(rand() * 4));
    }
}' > "$input"
lines=$(wc -l < "$input")

commands=(-n "jobs 1" "$calc --batch --jobs 1 < $input > /dev/null"
          -n "default jobs" "$calc --batch < $input > /dev/null")
if [[ -n $baseline ]]; then
    "$baseline" --batch < "$input" > "$input.base"
    for jobs in 1 2 3; do
        "$calc" --batch --jobs "$jobs" < "$input" > "$input.current"
        cmp -s "$input.base" "$input.current" || { echo "answers differ from the baseline at --jobs $jobs" >&2; exit 1; }
    done
    echo "answers identical to the baseline's at --jobs 1, 2 and 3"
    commands=(-n baseline "$baseline --batch < $input > /dev/null" "${commands[@]}")
fi

if ! command -v hyperfine >/dev/null; then
    echo "needs hyperfine" >&2
    exit 2
fi
hyperfine --warmup 1 --runs 10 --export-json "$results" "${commands[@]}"

# Cases per second from the mean and from the minimum (which other work on
# the machine can only raise), and each against the baseline.
python3 - "$results" "$lines" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["results"]
lines = int(sys.argv[2])
base = next((r for r in runs if r["command"] == "baseline"), None)
for r in runs:
    line = f'{r["command"]:>13}: {lines / r["mean"]:>10,.0f} cases/s (mean), {lines / r["min"]:>10,.0f} (fastest run)'
    if base and r is not base:
        line += f'   x{base["mean"] / r["mean"]:.2f} (mean), x{base["min"] / r["min"]:.2f} (fastest) the baseline'
    print(line)
EOF
