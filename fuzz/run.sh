#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, replays the inputs of faults found before, then
# fuzzes each target for a bounded time. Exits non-zero on any finding.
#
# Usage: fuzz/run.sh [seconds per target, default 30] [target...]
# Targets: real48 parse-decimal parse-integer format-general calculate batch soft-float backends plan-file
#
# Environment:
#   VEXNO_FUZZ_BUILD     build directory (build/fuzz)
#   VEXNO_FUZZ_JOBS      parallel compile jobs (2)
#   VEXNO_FUZZ_NICE      niceness of the fuzz runs (10)
#   VEXNO_FUZZ_TOLERATE  checks of known faults to switch off, see fuzz/README.md
#   VEXNO_FUZZ_WERROR    ON to treat compiler warnings as errors (OFF)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
[[ $# -gt 0 ]] && shift
all_targets=(real48 parse-decimal parse-integer format-general calculate batch soft-float backends plan-file)
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all_targets[@]}")
build=${VEXNO_FUZZ_BUILD:-build/fuzz}
jobs=${VEXNO_FUZZ_JOBS:-2}
niceness=${VEXNO_FUZZ_NICE:-10}

cmake -S fuzz --preset fuzz -B "$build" -DVEXNO_WERROR="${VEXNO_FUZZ_WERROR:-OFF}" >/dev/null
# Only the targets asked for: a run of one need not build the others.
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/vexno-fuzz-}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

status=0
summary=()
for target in "${targets[@]}"; do
    fuzzer="$build/vexno-fuzz-$target"
    [[ -x "$fuzzer" ]] || { echo "no such target: $target" >&2; exit 2; }
    work="$build/corpus/$target"
    findings="$build/findings/$target"
    log="$build/logs/$target.log"
    mkdir -p "$work" "$findings" "$(dirname "$log")"

    regressions=(fuzz/regressions/"$target"/*)
    if [[ -e "${regressions[0]}" ]]; then
        echo "== $target: replaying ${#regressions[@]} earlier finding(s)"
        if ! "$fuzzer" -artifact_prefix="$findings/" "${regressions[@]}" >"$log.regressions" 2>&1; then
            echo "!! $target: an earlier finding fails again, see $log.regressions" >&2
            grep -A12 -m1 -E 'PROPERTY BROKEN|ERROR: (Address|Undefined|libFuzzer)' "$log.regressions" >&2 || true
            summary+=("$target: REGRESSION (see $log.regressions)")
            status=1
            continue
        fi
    fi

    echo "== $target: fuzzing for ${seconds}s"
    dict=()
    [[ -f fuzz/dict/$target.dict ]] && dict=(-dict="fuzz/dict/$target.dict")
    before=$(find "$findings" -type f | wc -l)
    result=0
    nice -n "$niceness" "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" "$work" "fuzz/corpus/$target" \
        >"$log" 2>&1 || result=$?
    after=$(find "$findings" -type f | wc -l)

    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    corpus=$(grep -oE 'corp: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+' || true)
    line="$target: ${runs:-?} runs, ${speed:-?} exec/s, corpus ${corpus:-?}, findings $((after - before))"
    if [[ $result -ne 0 || $after -ne $before ]]; then
        echo "!! $target: finding, see $log and $findings" >&2
        grep -A12 -m1 -E 'PROPERTY BROKEN|ERROR: (Address|Undefined|libFuzzer)|runtime error' "$log" >&2 || true
        line+=" (exit $result)"
        status=1
    fi
    summary+=("$line")
done

echo
printf '%s\n' "${summary[@]}"
exit $status
