#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the AppStream screenshot of the reception plan from the built
# program: the plan window with packaging/screenshots/sample.vexplan, its
# summary and chart, on a 1920 x 1080 (16:9) picture.
#
#   packaging/make-plan-screenshot.sh [path/to/vexno-antenna] [out.png]
#
# Needs xvfb-run (xvfb), xdotool and convert/import (imagemagick).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/dev/ui/vexno-antenna}")
out=$(realpath -m "${2:-$root/packaging/screenshots/plan-window.png}")
mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96 -noreset" bash -c '
        set -euo pipefail
        "$0" "$1" & pid=$!
        trap "kill $pid 2>/dev/null || true" EXIT
        for _ in $(seq 150); do
            id=$(xdotool search --onlyvisible --name "^Reception Plan" 2>/dev/null | head -n1 || true)
            [[ -n $id ]] && break
            sleep 0.1
        done
        [[ -n $id ]] || { echo "the plan window did not appear" >&2; exit 1; }
        xdotool windowsize "$id" 1500 860 windowmove "$id" 210 90 mousemove 0 0
        sleep 1.5
        import -window "$id" "$2/plan.png"
    ' "$binary" "$root/packaging/screenshots/sample.vexplan" "$work"

read -r plan_w plan_h < <(identify -format "%w %h\n" "$work/plan.png")
convert -size 1920x1080 xc:"#34506b" \
    \( "$work/plan.png" \( +clone -background black -shadow 50x16+0+10 \) +swap -background none -layers merge +repage \) \
    -geometry +$(((1920 - plan_w) / 2 - 32))+$(((1080 - plan_h) / 2 - 32)) -composite \
    -strip "$out"
identify -format "%f: %w x %h\n" "$out"
