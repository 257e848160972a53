#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs answer --help and --version on stdout with status 0, within
# 80 columns, without a display and without starting the window.
#   information_options.sh VERSION VEXNO-ANTENNA VEXNO-CALC
set -euo pipefail
version=$1 antenna=$2 calc=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for program in "$antenna" "$calc"; do
    name=$(basename "$program")
    for option in --version --help; do
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 30 "$program" "$option" \
            >"$work/out" 2>"$work/err" </dev/null || status=$?
        [[ $status -eq 0 ]] || fail "$name $option exits with $status: $(cat "$work/err")"
        [[ ! -s $work/err ]] || fail "$name $option writes to stderr: $(cat "$work/err")"
        long=$(awk 'length($0) > 80' "$work/out")
        [[ -z $long ]] || fail "$name $option is wider than 80 columns: $long"
    done
    [[ $("$program" --version) == "$name (Vexno Antenna Calculator) $version" ]] ||
        fail "$name --version says: $("$program" --version)"
    grep -q "^Usage: $name" <(env -u DISPLAY "$program" --help) || fail "$name --help has no usage line"
done

# The help tells the statuses the program really gives.
help=$("$calc" --help)
for status in 0 1 2; do
    grep -qE "^  $status  " <<<"$help" || fail "vexno-calc --help does not explain status $status"
done
echo "ok"
