#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the four secondary windows (channel table, m chart, help,
# About box), the whole channel table picture and the icon, taken under Xvfb
# at scale 1 and at QT_SCALE_FACTOR=2.
#
#   scripts/screenshot-reference.sh [--dark] [BUILD-DIR] [OUTPUT-DIR]
#
# BUILD-DIR must hold a built show-windows (a test helper); OUTPUT-DIR
# defaults to out/screenshots/reference. --dark draws the windows with a dark
# desktop theme and puts them in dark-scale-1 and dark-scale-2.
set -eu

theme= prefix=
if [ "${1:-}" = --dark ]; then
    theme=--dark prefix=dark-
    shift
fi
build=${1:-build}
out=${2:-out/screenshots/reference}

helper=$(find "$build" -type f -name show-windows -perm -u+x | head -n 1)
if [ -z "$helper" ]; then
    echo "no show-windows under $build; build it first" >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)" >&2; exit 1; }

# No session bus under Xvfb; keep Qt from looking for one.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb

shoot() {
    scale=$1 screen=$2 dir=$3
    mkdir -p "$dir"
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$helper" $theme --reference "$dir"
}

shoot 1 1280x1024 "$out/${prefix}scale-1"
shoot 2 2560x2048 "$out/${prefix}scale-2"
echo "screenshots in $out"
