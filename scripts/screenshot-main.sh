#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts vexno-antenna on a virtual X display and saves PNG screenshots of its
# main window at scale factor 1 and 2.
#
#   scripts/screenshot-main.sh [--dark] [path/to/vexno-antenna] [output folder]
#
# --dark shows the main window with a dark desktop theme instead. The program
# itself takes no options, so that is done by the test helper show-windows
# from the same build (tests/ui/show-windows), after one calculation.
#
# Needs xvfb-run (xvfb), xwininfo (x11-utils) and import (imagemagick).
set -euo pipefail

dark=0
if [ "${1:-}" = --dark ]; then
    dark=1
    shift
fi

root=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-$root/build/ui/vexno-antenna}
outdir=${2:-$root/screenshots}
mkdir -p "$outdir"
binary=$(realpath "$binary")
outdir=$(realpath "$outdir")

shoot() {
    local scale=$1 out=$2
    # Runs inside the virtual display: start the program, wait for its main
    # window to be mapped and painted, grab it, stop the program.
    DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
        xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -noreset" bash -c '
            set -euo pipefail
            "$0" & pid=$!
            trap "kill $pid 2>/dev/null || true" EXIT
            for _ in $(seq 100); do
                id=$(xwininfo -root -tree 2>/dev/null |
                     awk "/\"Vexno Antenna Calculator\"/ && /[0-9]+x[0-9]+/ {print \$1; exit}")
                [ -n "$id" ] && break
                sleep 0.1
            done
            [ -n "$id" ] || { echo "main window did not appear" >&2; exit 1; }
            sleep 1
            import -window "$id" "$1"
        ' "$binary" "$out"
    echo "$out"
}

shoot_dark() {
    local scale=$1 out=$2 helper tmp
    helper=$(dirname "$binary")/../tests/ui/show-windows
    [ -x "$helper" ] || { echo "no $helper; build the tests first" >&2; exit 1; }
    tmp=$(mktemp -d)
    DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
        xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -noreset" "$helper" --dark --main "$tmp" >/dev/null
    mv "$tmp/form1-main.png" "$out"
    rmdir "$tmp"
    echo "$out"
}

if [ "$dark" = 1 ]; then
    shoot_dark 1 "$outdir/main-dark-1x.png"
    shoot_dark 2 "$outdir/main-dark-2x.png"
else
    shoot 1 "$outdir/main-1x.png"
    shoot 2 "$outdir/main-2x.png"
fi
