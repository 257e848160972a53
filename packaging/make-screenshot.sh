#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the AppStream screenshot from the built program: the main window
# after one calculation on its initial values, with a decimal comma, and the
# chart for m beside it, at twice the normal scale on a 1920 x 1080 (16:9)
# picture.
#
#   packaging/make-screenshot.sh [path/to/vexno-antenna] [out.png]
#
# Needs xvfb-run (xvfb), xwininfo (x11-utils), xdotool and convert/import
# (imagemagick).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/dev/ui/vexno-antenna}")
out=$(realpath -m "${2:-$root/packaging/screenshots/main-window.png}")
mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# German number settings, so the window's initial texts 0,63 and 0,1 read.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
    xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96 -noreset" bash -c '
        set -euo pipefail
        LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$0" & pid=$!
        trap "kill $pid 2>/dev/null || true" EXIT
        window() {
            for _ in $(seq 100); do
                id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
                [ -n "$id" ] && { echo "$id"; return; }
                sleep 0.1
            done
            echo "the window $1 did not appear" >&2; exit 1
        }
        main=$(window "^Vexno Antenna Calculator$")
        sleep 0.5
        # The client area is 451 x 276 at scale 1, below the menu bar.
        eval "$(xdotool getwindowgeometry --shell "$main")"
        menu=$((HEIGHT - 2 * 276))
        # "Calculate!" (304,216, 100 x 50), then "m?" (264+80,8+40, 25 x 25).
        xdotool mousemove --window "$main" $((2 * 354)) $((menu + 2 * 241)) click 1
        sleep 0.5
        xdotool mousemove --window "$main" $((2 * 356)) $((menu + 2 * 60)) click 1
        chart=$(window "^Choose m:$")
        # Both windows open centred; side by side, neither hides the other.
        main_width=$WIDTH
        eval "$(xdotool getwindowgeometry --shell "$chart")"
        left=$(((1920 - main_width - 48 - WIDTH) / 2))
        xdotool windowmove "$main" "$left" 100 windowmove "$chart" $((left + main_width + 48)) 100
        # Away from the buttons, so that no hover shows.
        xdotool mousemove 0 0
        sleep 1
        import -window "$main" "$1/main.png"
        import -window "$chart" "$1/chart.png"
    ' "$binary" "$work"

# Side by side (48 pixels apart), centred on a quiet background, each with a
# soft shadow.
gap=48
read -r main_w main_h < <(identify -format "%w %h\n" "$work/main.png")
read -r chart_w chart_h < <(identify -format "%w %h\n" "$work/chart.png")
left=$(((1920 - main_w - gap - chart_w) / 2))
convert -size 1920x1080 xc:"#34506b" \
    \( "$work/main.png" \( +clone -background black -shadow 50x16+0+10 \) +swap -background none -layers merge +repage \) \
    -geometry +$((left - 32))+$(((1080 - main_h) / 2 - 32)) -composite \
    \( "$work/chart.png" \( +clone -background black -shadow 50x16+0+10 \) +swap -background none -layers merge +repage \) \
    -geometry +$((left + main_w + gap - 32))+$(((1080 - chart_h) / 2 - 32)) -composite \
    -strip "$out"
identify -format "%f: %w x %h\n" "$out"
