#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the monkey test (or the scripted session) against the window program
# by hand, for longer than the test suite does.
#
#   scripts/monkey.sh [--asan] [--seed N] [--duration SECONDS] [--session]
#
#   --asan      the AddressSanitizer + UndefinedBehaviorSanitizer build
#               (build-monkey-asan); LeakSanitizer checks the exit
#   --seed N    replays a run (a failing run prints its seed); default: new
#   --duration  seconds of random input (default 600)
#   --session   the scripted session (the leak check) instead of the monkey
#
# Builds what it needs first (nice, at most two jobs). The action log, the
# program's output and a screenshot at a failure go to build-monkey*/monkey-log.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-monkey
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
seed=()
duration=600
script=monkey.py
while [[ $# -gt 0 ]]; do
    case "$1" in
        --asan) build=build-monkey-asan; cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DVEXNO_SANITIZE=ON) ;;
        --seed) seed=(--seed "$2"); shift ;;
        --duration) duration=$2; shift ;;
        --session) script=session.py ;;
        -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
        *) echo "unknown option: $1 (see --help)" >&2; exit 2 ;;
    esac
    shift
done

scripts/deps.sh test
if ! /usr/bin/python3 -c 'import Xlib.ext.xtest' 2>/dev/null; then
    echo "Installing python3-xlib"
    sudo_cmd=()
    [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends python3-xlib
fi

cmake -S . -B "$build" -G Ninja "${cmake_args[@]}" >/dev/null
nice cmake --build "$build" -j 2 --target vexno-antenna

log="$build/monkey-log/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$log"
args=("$build/ui/vexno-antenna" --log "$log")
if [[ $script == monkey.py ]]; then
    args+=(--duration "$duration" "${seed[@]}")
fi
exec /usr/bin/python3 tests/monkey/$script "${args[@]}"
