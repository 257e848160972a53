#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private virtual X display, optionally with a small
# window manager that frames windows (twm), and tears both down after it.
#
#   with-x11.sh [--wm] COMMAND [ARGS...]
#
# The command's exit status is the script's; 125 when the display or the
# window manager could not be started.
set -uo pipefail

wm=0
if [ "${1:-}" = --wm ]; then wm=1; shift; fi
[ $# -gt 0 ] || { echo "usage: $0 [--wm] COMMAND [ARGS...]" >&2; exit 125; }

work=$(mktemp -d)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "with-x11.sh: $*" >&2; sed 's/^/  /' "$work"/*.log >&2 2>/dev/null; exit 125; }

# -displayfd: a display number nobody holds, written once the server
# accepts connections; -noreset: it stays up between clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
number=
for _ in $(seq 200); do
    if read -r number <"$work/display" 2>/dev/null; then break; fi
    number=
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
done
[[ $number =~ ^[0-9]+$ ]] || fail "Xvfb did not start"
export DISPLAY=":$number"

if [ $wm = 1 ]; then
    # Placement as the program asks, no fonts beyond the server's own.
    cat >"$work/twmrc" <<'TWMRC'
NoGrabServer
RandomPlacement
UsePPosition "on"
TitleFont "fixed"
MenuFont "fixed"
IconFont "fixed"
ResizeFont "fixed"
IconManagerFont "fixed"
TWMRC
    LC_ALL=C twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
    pids+=($!)
    # A window manager has taken over the screen once no other client may
    # redirect the root window's children any more.
    managed() {
        /usr/bin/python3 - <<'PY' 2>/dev/null
import sys
from Xlib import X, display, error
d = display.Display()
caught = error.CatchError(error.BadAccess)
d.screen().root.change_attributes(event_mask=X.SubstructureRedirectMask, onerror=caught)
d.sync()
sys.exit(0 if caught.get_error() else 1)
PY
    }
    for _ in $(seq 300); do
        managed && break
        kill -0 "${pids[1]}" 2>/dev/null || fail "twm did not start"
        sleep 0.1
    done
    managed || fail "twm did not take over the screen"
fi

"$@"
