#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up cost of vexno-antenna against an empty Qt main window: time from
# process start to the main window's first paint (hyperfine, many runs) and
# peak resident memory (GNU time), on the offscreen platform and on a
# virtual X display.
#
#   bench/startup/run.sh BUILD-DIR [RUNS]
#
# BUILD-DIR is a build configured with -DVEXNO_BUILD_BENCH=ON. Needs
# hyperfine, time (/usr/bin/time) and xvfb (Xvfb).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

build=$(realpath "${1:?usage: run.sh BUILD-DIR [RUNS]}")
runs=${2:-100}
program=$build/ui/vexno-antenna
empty=$build/bench/startup/vexno-bench-empty-window
for binary in "$program" "$empty"; do
    [ -x "$binary" ] || { echo "missing $binary" >&2; exit 1; }
done

export VEXNO_QUIT_AFTER_FIRST_PAINT=1 DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Peak resident set size in KiB: the median of 9 runs.
peak_kib() {
    for _ in $(seq 9); do
        /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n1
    done | sort -n | sed -n 5p
}

measure() {
    local platform=$1
    echo "== $platform"
    hyperfine -N --warmup 10 --runs "$runs" --style basic \
        -n "empty main window" "$empty" \
        -n "vexno-antenna" "$program"
    local empty_kib program_kib
    empty_kib=$(peak_kib "$empty")
    program_kib=$(peak_kib "$program")
    echo "peak RSS: empty main window ${empty_kib} KiB, vexno-antenna ${program_kib} KiB," \
         "difference $(( (program_kib - empty_kib) / 1024 )) MiB ($(( program_kib - empty_kib )) KiB)"
}

QT_QPA_PLATFORM=offscreen measure offscreen

# One virtual display for all the X runs, so that its start is not counted.
# With -displayfd the server takes a display number nobody holds and writes
# it once it accepts connections: a guessed number could be another server's.
work=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb "$work"
QT_QPA_PLATFORM=xcb measure "xcb on Xvfb"
