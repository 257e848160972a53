#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completions offer what a user would want at each place, read from
# the installed files as bash-completion loads them.
#   completion_test.sh COMPLETION-DIR VEXNO-CALC
set -euo pipefail
export LC_ALL=C
dir=$(realpath "$1") calc=$(realpath "$2")
passed=0 failures=0

# Plan files to offer, and files and directories around them.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/plans" "$work/-dash"
touch "$work/a.vexplan" "$work/b.vexplan" "$work/notes.txt" "$work/-dash/c.vexplan"
cd "$work"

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

# Options from the help, and the mode word first.
expect "--band --batch --beta" _vexno_calc "$calc" --b
expect "--h --help" _vexno_calc "$calc" --H 450 --h
expect "plan" _vexno_calc "$calc" p
expect "" _vexno_calc "$calc" --R 3 p
expect "--json" _vexno_calc "$calc" --R 30 --js
expect "" _vexno_calc /nonexistent/vexno-calc --b
# Per mode: a case's options rule out --batch; --batch rules them out;
# an option given is not offered again.
expect "--band --beta" _vexno_calc "$calc" --R 30 --b
expect "--jobs" _vexno_calc "$calc" --batch --j
expect "" _vexno_calc "$calc" --batch --b
expect "--sep" _vexno_calc "$calc" --json --s
expect "" _vexno_calc "$calc" --json --js
# Values, after a space or an = (whole, or split at the = as bash splits).
expect "I II III IV,V" _vexno_calc "$calc" --band I
expect "--band=I --band=II --band=III --band=IV,V" _vexno_calc "$calc" --band=I
expect "I II III IV,V" _vexno_calc "$calc" --band = I
expect "1 2 3 4 I II III IV,V" _vexno_calc "$calc" --band =
expect ", ." _vexno_calc "$calc" --json --sep ""
expect "" _vexno_calc "$calc" --R ""
expect "" _vexno_calc "$calc" --R=
expect "auto" _vexno_calc "$calc" --m a
# plan: its own options and plan files.
expect "--csv" _vexno_calc "$calc" plan --c
expect "--csv --help" _vexno_calc "$calc" plan --json --
expect "-dash a.vexplan b.vexplan plans" _vexno_calc "$calc" plan ""
expect "a.vexplan" _vexno_calc "$calc" plan --json a
expect "-dash/c.vexplan" _vexno_calc "$calc" plan -- -dash/

expect "--version" _vexno_antenna vexno-antenna --v
expect "--help --version" _vexno_antenna vexno-antenna --
expect "-dash a.vexplan b.vexplan plans" _vexno_antenna vexno-antenna ""
expect "-dash" _vexno_antenna vexno-antenna -- -d

echo "$passed passed, $failures failed"
[[ $failures -eq 0 ]]
