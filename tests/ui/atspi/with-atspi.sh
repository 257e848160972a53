#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program with its accessibility tree exported over AT-SPI, as a
# screen reader sees it, and a command against it; tears everything down by
# process id. Run on an X display (with-x11.sh).
#
#   with-atspi.sh PROGRAM [PROGRAM-ARGS...] -- COMMAND [ARGS...]
#
# The command runs with the private session bus and with APP_PID set.
# Exit status: the command's; 77 (skipped) when the AT-SPI packages are
# missing; 125 when the buses could not be started.
set -uo pipefail
: "${DISPLAY:?run under with-x11.sh}"
program=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do program+=("$1"); shift; done
[ "${1:-}" = -- ] && shift

launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
if [ ! -x $launcher ] || [ ! -x $registry ] ||
    ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "SKIP: AT-SPI needs at-spi2-core, python3-gi and gir1.2-atspi-2.0 (scripts/deps.sh test installs them)"
    exit 77
fi

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
    local i child
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        # What it started itself (the launcher's own bus) first.
        for child in $(pgrep -P "${pids[i]}"); do kill "$child" 2>/dev/null; done
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "with-atspi.sh: $*" >&2; sed 's/^/  /' "$work/log" >&2 2>/dev/null; exit 125; }
poll() {  # poll TRIES COMMAND...: every 0.1 s
    local tries=$1; shift
    for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}
owned() {  # owned BUS NAME
    dbus-send "$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}

# A private session bus, its runtime directory our own; settings and
# recent files kept there too, away from the user's.
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >>"$work/log" 2>&1 &
pids+=($!)
poll 100 test -s "$work/bus" || fail "dbus-daemon did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

# The accessibility bus and the registry that lists applications on it.
$launcher --launch-immediately >>"$work/log" 2>&1 &
pids+=($!)
poll 100 owned --session org.a11y.Bus || fail "at-spi-bus-launcher did not start"
a11y=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    sed -n 's/^ *string "\(.*\)"$/\1/p')
[ -n "$a11y" ] || fail "no accessibility bus address"
$registry >>"$work/log" 2>&1 &
pids+=($!)
poll 100 owned "--bus=$a11y" org.a11y.atspi.Registry || fail "at-spi2-registryd did not start"

# The program, its tree exported whether or not a screen reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${program[@]}" >"$work/program.log" 2>&1 &
pids+=($!)
export APP_PID=$!

"$@"
code=$?
[ $code = 0 ] || { echo "program output:" >&2; sed 's/^/  /' "$work/program.log" >&2; }
exit $code
