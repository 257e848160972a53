#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Side by side with a baseline revision: the calculation core's benchmark
# (rounds alternating between the two builds, medians of repetitions) and
# `vexno-calc --batch` on varied cases, whose output must not change by a
# single character, whatever the number of workers: speed work may not move
# a digit.
# Usage: bench/compare/run.sh [BASE-REVISION, default HEAD~1]
# Needs cmake, ninja, g++, libbenchmark-dev, python3 and hyperfine.
set -euo pipefail
cd "$(dirname "$0")/../.."
base_revision=${1:-HEAD~1}
work=build/compare
mkdir -p "$work"

base_source="$work/base-source"
rm -rf "$base_source"
git worktree prune
git worktree add --force --detach "$base_source" "$base_revision" >/dev/null
trap 'git worktree remove --force "$base_source"' EXIT

build() {  # build SOURCE DIR
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXNO_BUILD_GUI=OFF -DVEXNO_BUILD_BENCH=ON >/dev/null
    cmake --build "$2" -j "$(nproc)" --target vexno-bench-calc vexno-calc >/dev/null
}
build "$base_source" "$work/base"
build . "$work/current"

echo "== Calculate on the initial values, median of 5 repetitions per round"
for round in 1 2 3 4; do
    for side in base current; do
        printf '%-8s ' "$side"
        "$work/$side/bench/vexno-bench-calc" --benchmark_filter=CalculateInitialValues \
            --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | grep median
    done
done

cases="$work/varied-cases.jsonl"
python3 bench/compare/varied_cases.py > "$cases"
"$work/base/cli/vexno-calc" --batch < "$cases" > "$work/base-output.jsonl"
# The current build with one worker, the default and three, where it has --jobs.
job_counts=(default)
"$work/current/cli/vexno-calc" --help | grep -q -- --jobs && job_counts=(1 default 3)
for jobs in "${job_counts[@]}"; do
    jobs_option=()
    [[ $jobs != default ]] && jobs_option=(--jobs "$jobs")
    "$work/current/cli/vexno-calc" --batch "${jobs_option[@]}" < "$cases" > "$work/current-output.jsonl"
    if cmp -s "$work/base-output.jsonl" "$work/current-output.jsonl"; then
        echo "== --batch output on $(wc -l < "$cases") varied cases, jobs $jobs: identical"
    else
        echo "== --batch output differs from the baseline at jobs $jobs; first differences:"
        diff "$work/base-output.jsonl" "$work/current-output.jsonl" | head -20
        exit 1
    fi
done
hyperfine --warmup 1 --runs 5 \
    -n base "$work/base/cli/vexno-calc --batch < $cases > /dev/null" \
    -n current "$work/current/cli/vexno-calc --batch < $cases > /dev/null"
