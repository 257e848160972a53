#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of every window in a language with a catalogue, for looking at
# them by eye: the five windows (with the main window's tooltips), and the
# plan window of the running program with a sample plan.
#
#   scripts/screenshot-translated.sh LOCALE [BUILD-DIR] [OUTPUT-DIR]
#
# LOCALE is for instance ru_RU.UTF-8 or uk_UA.UTF-8 (Debian: locales-all).
# BUILD-DIR must hold show-windows and vexno-antenna; OUTPUT-DIR defaults to
# out/screenshots/LOCALE.
set -euo pipefail
locale=${1:?usage: screenshot-translated.sh LOCALE [BUILD-DIR] [OUTPUT-DIR]}
build=$(realpath "${2:-build}")
out=$(realpath -m "${3:-out/screenshots/$locale}")
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"

export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
export LC_ALL=$locale LANG=$locale VEXNO_LOCALE_DIR=$build/share/locale

helper=$(find "$build" -type f -name show-windows -perm -u+x | head -n 1)
[[ -n $helper ]] || { echo "no show-windows under $build; build it first" >&2; exit 1; }
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$helper" "$out"

program=$build/ui/vexno-antenna
[[ -x $program ]] || { echo "no $program: the plan window is left out" >&2; exit 0; }
xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" bash -c '
    set -euo pipefail
    "$0" "$1" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "sample" 2>/dev/null | head -n1 || true)
        [[ -n $id ]] && break
        sleep 0.1
    done
    [[ -n $id ]] || { echo "the plan window did not appear" >&2; exit 1; }
    xdotool windowsize "$id" 1200 700 windowmove "$id" 40 40
    sleep 1.5
    import -window "$id" "$2/plan-window.png"
    echo "saved $2/plan-window.png"
' "$program" "$root/packaging/screenshots/sample.vexplan" "$out"

# The report's first page, as the plan's report command writes it.
QT_QPA_PLATFORM=offscreen "$program" --pdf "$out/report.pdf" "$root/packaging/screenshots/sample.vexplan"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$out/report.pdf" "$out/report-page-1"
echo "saved $out/report-page-1.png"
