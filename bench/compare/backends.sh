#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two Extended backends side by side on this x86-64 machine: the
# calculation core's benchmark (rounds alternating between the x87 and the
# software build, medians of repetitions) and `vexno-calc --batch` on varied
# cases, whose output must be the same to the byte.
# Usage: bench/compare/backends.sh [cases, default 300000]
# Needs cmake, ninja, g++, libbenchmark-dev, python3 and hyperfine.
set -euo pipefail
cd "$(dirname "$0")/../.."
count=${1:-300000}
work=build/backends
mkdir -p "$work"

for backend in x87 soft; do
    cmake -S . -B "$work/$backend" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXNO_BUILD_GUI=OFF \
        -DVEXNO_BUILD_TESTS=OFF -DVEXNO_BUILD_BENCH=ON -DVEXNO_EXTENDED=$backend >/dev/null
    cmake --build "$work/$backend" -j "$(nproc)" --target vexno-bench-calc vexno-calc >/dev/null
done

echo "== Calculate on the initial values, median of 5 repetitions per round"
for round in 1 2 3; do
    for backend in x87 soft; do
        printf '%-5s ' "$backend"
        "$work/$backend/bench/vexno-bench-calc" --benchmark_filter=CalculateInitialValues \
            --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | grep median
    done
done

cases="$work/varied-cases.jsonl"
python3 bench/compare/varied_cases.py "$count" > "$cases"
"$work/x87/cli/vexno-calc" --batch < "$cases" > "$work/x87-output.jsonl"
"$work/soft/cli/vexno-calc" --batch < "$cases" > "$work/soft-output.jsonl"
if cmp -s "$work/x87-output.jsonl" "$work/soft-output.jsonl"; then
    echo "== --batch output on $(wc -l < "$cases") varied cases: identical"
else
    echo "== --batch output differs between the backends; first differences:"
    diff "$work/x87-output.jsonl" "$work/soft-output.jsonl" | head -20
    exit 1
fi
hyperfine --warmup 1 --runs 5 \
    -n x87 "$work/x87/cli/vexno-calc --batch < $cases > /dev/null" \
    -n soft "$work/soft/cli/vexno-calc --batch < $cases > /dev/null"
