#!/usr/bin/env bash
# Runs the real program on a virtual X display and checks that Application >
# Exit and closing the main window (as a window manager asks) both end it
# with exit code 0.   exit_codes.sh PROGRAM SEND-WINDOW-CLOSE
set -euo pipefail
program=$1 send_close=$2

export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

# The steps inside the virtual display. Passed with -c, not on standard
# input, where any tool that reads its input would swallow the rest.
inner=$(cat <<'INNER'
set -euo pipefail
program=$1 send_close=$2
failures=0

main_window() {
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name '^Vexno Antenna Calculator$' 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    echo "FAIL: the main window did not appear" >&2
    return 1
}

# Waits up to 10 s for the program to end; sets code to its exit code.
# (Not in a subshell: only this shell can wait for the program.)
wait_exit() {
    local pid=$1
    for _ in $(seq 100); do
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
sleep 0.5
# The menu's pop-up, a window of the program's own with no title of its
# own: "Calculate", then "Exit" in its lower half.
popup=$(xwininfo -root -children | awk '/"vexno-antenna": \("vexno-antenna"/ && !/ 1x1\+/ {print $1; exit}')
[ -n "$popup" ] || { echo "FAIL: the Application menu did not open"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$popup")"
xdotool mousemove --window "$popup" $((WIDTH / 2)) $((HEIGHT * 3 / 4)) click 1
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
INNER
)
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$inner" inner "$program" "$send_close" </dev/null
