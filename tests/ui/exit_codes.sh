#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program on a private virtual X display and checks that
# Application > Exit and closing the main window (as a window manager asks)
# both end it with exit code 0.   exit_codes.sh PROGRAM SEND-WINDOW-CLOSE
set -euo pipefail
program=$1 send_close=$2

export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
exec </dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# What the X server said, for a failure that may lie on its side.
server_report() {
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb on $DISPLAY is still running; its log:" >&2
    else
        echo "Xvfb is no longer running; its log:" >&2
    fi
    sed 's/^/  /' "$work/xvfb.log" >&2 || true
}

# Our own server rather than xvfb-run: with -displayfd it takes a display
# number nobody holds and writes it only once it accepts connections, so
# there is no race with other servers started by tests running alongside.
# -noreset: by default the server resets when its last client leaves, and
# refuses connections meanwhile; the second program would start into that.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
number=
for _ in $(seq 200); do
    # read succeeds only on a whole line: the number is complete.
    if read -r number <"$work/display" 2>/dev/null; then break; fi
    number=
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if ! [[ $number =~ ^[0-9]+$ ]]; then
    echo "FAIL: Xvfb did not start" >&2; server_report; exit 1
fi
export DISPLAY=":$number"
# Answering, not only listening.
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

failures=0

main_window() {
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name '^Vexno Antenna Calculator$' 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    echo "FAIL: the main window did not appear" >&2
    server_report
    return 1
}

# The Application menu's pop-up, a window of the program's own with no title
# of its own, once it is on screen: waits up to 20 s for it (a fixed pause
# loses the race on a busy machine).
application_menu() {
    for _ in $(seq 200); do
        for id in $(xwininfo -root -children | awk '/"vexno-antenna": \("vexno-antenna"/ && !/ 1x1\+/ {print $1}'); do
            if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "FAIL: the Application menu did not open" >&2
    server_report
    return 1
}

# Waits up to 20 s for the program to end; sets code to its exit code.
# (Not in a subshell: only this shell can wait for the program.)
wait_exit() {
    local pid=$1
    for _ in $(seq 200); do
        if ! kill -0 "$pid" 2>/dev/null; then
            code=0
            wait "$pid" || code=$?
            return
        fi
        sleep 0.1
    done
    kill "$pid"; wait "$pid" || true
    code="still running"
}

check() {
    local what=$1 code=$2
    if [ "$code" = 0 ]; then echo "ok: $what ends with 0"
    else echo "FAIL: $what ended with: $code"; failures=$((failures + 1)); fi
}

# Application > Exit, with the mouse.
"$program" & pid=$!
win=$(main_window)
sleep 0.5
xdotool mousemove --window "$win" 30 10 click 1
# "Exit" is the menu's last entry, just above its lower edge.
popup=$(application_menu)
eval "$(xdotool getwindowgeometry --shell "$popup")"
xdotool mousemove --window "$popup" $((WIDTH / 2)) $((HEIGHT - 10)) click 1
wait_exit $pid
check "Application > Exit" "$code"

# The close request a window manager sends for the title-bar button.
"$program" & pid=$!
win=$(main_window)
sleep 0.5
"$send_close" "$win"
wait_exit $pid
check "closing the main window" "$code"

echo "$(( 2 - failures )) passed, $failures failed"
[ "$failures" = 0 ]
