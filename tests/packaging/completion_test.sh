#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completions offer what a user would want at each place, read from
# the installed files as bash-completion loads them.
#   completion_test.sh COMPLETION-DIR VEXNO-CALC
set -euo pipefail
export LC_ALL=C
dir=$1 calc=$2
passed=0 failures=0

# Completes the command line "$@" (the last word is the one being typed)
# and prints the offered words sorted, on one line.
complete_line() {
    local function=$1; shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    "$function"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' '
}

expect() {
    local wanted=$1; shift
    local got
    got=$(complete_line "$@")
    if [[ $got == "$wanted" ]]; then
        echo "ok: ${*:2}"
        passed=$((passed + 1))
    else
        echo "FAIL: completing '${*:2}' gave '$got', wanted '$wanted'"
        failures=$((failures + 1))
    fi
}

source "$dir/vexno-calc"
source "$dir/vexno-antenna"
[[ $(complete -p vexno-calc) == *_vexno_calc* ]] || { echo "FAIL: vexno-calc not registered"; exit 1; }
[[ $(complete -p vexno-antenna) == *_vexno_antenna* ]] || { echo "FAIL: vexno-antenna not registered"; exit 1; }

expect "--band --batch --beta" _vexno_calc "$calc" --b
expect "--h --help" _vexno_calc "$calc" --H 450 --h
expect "I II III IV,V" _vexno_calc "$calc" --band I
expect ", ." _vexno_calc "$calc" --json --sep ""
expect "" _vexno_calc "$calc" --R ""
expect "auto" _vexno_calc "$calc" --m a
expect "--json" _vexno_calc "$calc" --R 30 --js
expect "" _vexno_calc /nonexistent/vexno-calc --b
expect "--version" _vexno_antenna vexno-antenna --v
expect "--help --version" _vexno_antenna vexno-antenna ""

echo "$passed passed, $failures failed"
[[ $failures -eq 0 ]]
