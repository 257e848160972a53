#!/usr/bin/env bash
# Makes the AppStream screenshot: the main window after one calculation on
# its initial values, with a decimal comma, on a virtual X display.
#
#   packaging/make-screenshot.sh [path/to/vexno-antenna] [out.png]
#
# Needs xvfb-run (xvfb), xwininfo (x11-utils), xdotool and import (imagemagick).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$root/build/ui/vexno-antenna}")
out=$(realpath -m "${2:-$root/packaging/screenshots/main-window.png}")
mkdir -p "$(dirname "$out")"

# German number settings, so the window's initial texts 0,63 and 0,1 read.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -noreset" bash -c '
        set -euo pipefail
        LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$0" & pid=$!
        trap "kill $pid 2>/dev/null || true" EXIT
        for _ in $(seq 100); do
            id=$(xdotool search --name "^Vexno Antenna Calculator$" 2>/dev/null | head -n1 || true)
            [ -n "$id" ] && break
            sleep 0.1
        done
        [ -n "$id" ] || { echo "main window did not appear" >&2; exit 1; }
        sleep 0.5
        # "Calculate!" sits at 304,216 (100 x 50) in the client area.
        read -r x y < <(xwininfo -id "$id" | awk "/Absolute upper-left X/ {x=\$NF} /Absolute upper-left Y/ {y=\$NF} END {print x, y}")
        menu_height=$(( $(xwininfo -id "$id" | awk "/Height:/ {print \$NF}") - 276 ))
        xdotool mousemove $((x + 354)) $((y + menu_height + 241)) click 1
        sleep 0.5
        import -window "$id" "$1"
    ' "$binary" "$out"
echo "$out"
