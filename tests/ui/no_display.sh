#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vexno-antenna where there is no display: one line on standard error and
# status 1, not Qt's page about platform plugins and an abort; in the user's
# language where a catalogue has it.   no_display.sh PROGRAM LOCALE_DIR
set -uo pipefail
program=$1 locale_dir=$2
exec </dev/null
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect NAME ENVIRONMENT...: status 1 and one line that names the display.
expect_one_line() {
    local name=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS=disabled: \
        VEXNO_LOCALE_DIR="$locale_dir" "$@" timeout 60 "$program" >"$work/out" 2>"$work/err"
    local status=$? lines
    lines=$(wc -l <"$work/err")
    if [[ $status -ne 1 || $lines -ne 1 || -s "$work/out" ]]; then
        fail "$name: status $status, $lines lines: $(cat "$work/err")"
    else
        echo "ok: $name: $(cat "$work/err")"
    fi
}

expect_one_line "no DISPLAY" LC_ALL=C.UTF-8
grep -q "^vexno-antenna: no display to show the windows on (DISPLAY is not set)" "$work/err" ||
    fail "the line does not say what is missing"
# A display that names no server: Qt itself finds none.
expect_one_line "a DISPLAY without a server" LC_ALL=C.UTF-8 DISPLAY=:4711 QT_QPA_PLATFORM=xcb
grep -q "^vexno-antenna: no display to show the windows on (.*4711" "$work/err" ||
    fail "the line does not name the display Qt could not open"
expect_one_line "in Russian" LC_ALL=ru_RU.UTF-8
grep -q "DISPLAY" "$work/err" && ! grep -q "no display to show" "$work/err" || fail "the line is not translated"

echo "$failures failed"
[ $failures = 0 ]
