#!/bin/sh
# Screenshots of the four secondary windows (channel table, m chart, help,
# About box), the whole channel table picture and the icon, taken under Xvfb
# at scale 1 and at QT_SCALE_FACTOR=2.
#
#   scripts/screenshot-reference.sh [BUILD-DIR] [OUTPUT-DIR]
#
# BUILD-DIR must hold a built show-reference-windows (a test helper);
# OUTPUT-DIR defaults to out/screenshots/reference.
set -eu

build=${1:-build}
out=${2:-out/screenshots/reference}

helper=$(find "$build" -type f -name show-reference-windows -perm -u+x | head -n 1)
if [ -z "$helper" ]; then
    echo "no show-reference-windows under $build; build it first" >&2
    exit 1
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (Debian package xvfb)" >&2; exit 1; }

# No session bus under Xvfb; keep Qt from looking for one.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export QT_QPA_PLATFORM=xcb

shoot() {
    scale=$1 screen=$2 dir=$3
    mkdir -p "$dir"
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 ${screen}x24" "$helper" "$dir"
}

shoot 1 1280x1024 "$out/scale-1"
shoot 2 2560x2048 "$out/scale-2"
echo "screenshots in $out"
