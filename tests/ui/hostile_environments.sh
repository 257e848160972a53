#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program where its surroundings are missing something; run on a
# private X display (with-x11.sh).   hostile_environments.sh PROGRAM
#  - no session bus configured: nothing starts a bus daemon that outlives
#    the program (the D-Bus library would launch one for the X display);
#  - no usable font: one clear message on standard error.
set -uo pipefail
program=$1
: "${DISPLAY:?run under with-x11.sh}"
exec </dev/null
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Starts the program until its main window is painted, then it ends by itself.
run() { VEXNO_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$program" "$@"; }

# 1. No session bus: no address, no socket in the runtime directory. Every
#    process the program starts inherits this marker in its environment.
marker=vexno-probe-$$-$RANDOM
mkdir -m 700 "$work/runtime"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" VEXNO_BUS_PROBE=$marker QT_QPA_PLATFORM=xcb \
    VEXNO_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$program" >"$work/bus.log" 2>&1
code=$?
[ $code = 0 ] || fail "without a session bus the program ended with $code: $(cat "$work/bus.log")"
sleep 0.5  # a launched daemon detaches; give it the moment to show
left=()
for environ in /proc/[0-9]*/environ; do
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qx "VEXNO_BUS_PROBE=$marker"; then
        pid=${environ#/proc/}; pid=${pid%/environ}
        left+=("$pid $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)")
    fi
done
if [ ${#left[@]} -gt 0 ]; then
    fail "processes left behind by the program: ${left[*]}"
    for entry in "${left[@]}"; do kill "${entry%% *}" 2>/dev/null; done
else
    echo "ok: no session bus, nothing left running"
fi
[ -x /usr/bin/dbus-launch ] || echo "note: dbus-launch is not installed, so the bus library could not have launched a bus anyway"

# 2. No fonts: fontconfig with no font directories.
mkdir "$work/fonts"
cat >"$work/fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$work/fonts/cache</cachedir></fontconfig>
CONF
FONTCONFIG_FILE=$work/fonts/fonts.conf QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: \
    XDG_RUNTIME_DIR="$work/runtime" run >/dev/null 2>"$work/fonts.log"
said=$(grep -c 'no usable font' "$work/fonts.log")
[ "$said" = 1 ] || fail "without fonts the program said so $said times: $(cat "$work/fonts.log")"
[ "$said" = 1 ] && echo "ok: without fonts, one message: $(grep 'no usable font' "$work/fonts.log")"
QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$work/runtime" \
    run >/dev/null 2>"$work/normal.log"
! grep -q 'no usable font' "$work/normal.log" || fail "with fonts the program still says it has none"

echo "$failures failed"
[ $failures = 0 ]
