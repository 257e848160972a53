#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of two builds of vexno-antenna side by side: time from process
# start to the main window's first paint, on the offscreen platform and on a
# virtual X display. hyperfine runs the two in alternating rounds, so that
# other work on the machine falls on both alike; the medians and the
# processor time (user + system, which that work inflates least) are taken
# over all rounds.
#
#   bench/startup/compare.sh BASELINE-PROGRAM PROGRAM [ROUNDS] [RUNS-PER-ROUND]
#
# Needs hyperfine, python3 and xvfb (Xvfb).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

baseline=$(realpath "${1:?usage: compare.sh BASELINE-PROGRAM PROGRAM [ROUNDS] [RUNS-PER-ROUND]}")
program=$(realpath "${2:?usage: compare.sh BASELINE-PROGRAM PROGRAM [ROUNDS] [RUNS-PER-ROUND]}")
rounds=${3:-10}
runs=${4:-20}

export VEXNO_QUIT_AFTER_FIRST_PAINT=1 DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
work=$(mktemp -d)
xvfb=
trap '[[ -n $xvfb ]] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

measure() {
    local platform=$1
    for round in $(seq "$rounds"); do
        local order=(-n baseline "$baseline" -n program "$program")
        ((round % 2)) || order=(-n program "$program" -n baseline "$baseline")
        hyperfine -N --warmup 3 --runs "$runs" --style none --export-json "$work/$platform-$round.json" \
            "${order[@]}" >/dev/null
    done
    python3 - "$platform" "$work"/"$platform"-*.json <<'PY'
import json, statistics, sys
platform, files = sys.argv[1], sys.argv[2:]
runs = {}
for path in files:
    for result in json.load(open(path))["results"]:
        entry = runs.setdefault(result["command"], {"wall": [], "cpu": []})
        entry["wall"] += result["times"]
        entry["cpu"].append((result["user"] + result["system"], len(result["times"])))
print(f"== {platform}: {sum(len(v['wall']) for v in runs.values())} runs")
figures = {}
for name in ("baseline", "program"):
    wall = [t * 1e3 for t in runs[name]["wall"]]
    cpu = sum(c * n for c, n in runs[name]["cpu"]) / sum(n for _, n in runs[name]["cpu"]) * 1e3
    figures[name] = (statistics.median(wall), cpu)
    q = statistics.quantiles(wall, n=4)
    print(f"{name:9} median {figures[name][0]:7.2f} ms (quartiles {q[0]:.2f}-{q[2]:.2f}), "
          f"user+system {cpu:7.2f} ms")
(bw, bc), (pw, pc) = figures["baseline"], figures["program"]
print(f"program against baseline: median {100 * (pw / bw - 1):+.1f}%, user+system {100 * (pc / bc - 1):+.1f}%")
PY
}

QT_QPA_PLATFORM=offscreen measure offscreen

# One virtual display for all the X runs.
start_xvfb "$work"
QT_QPA_PLATFORM=xcb measure xcb
