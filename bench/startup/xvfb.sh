# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks. start_xvfb DIR starts a private Xvfb
# (its pid in $xvfb, for the caller's clean-up) and exports its DISPLAY;
# -displayfd lets it pick a free number, written to DIR/display.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" >/dev/null 2>&1 &
    xvfb=$!
    local number=
    for _ in $(seq 200); do
        # read succeeds only on a whole line: the number is complete.
        if read -r number <"$1/display" 2>/dev/null; then break; fi
        number=
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    [[ $number =~ ^[0-9]+$ ]] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$number
}
