#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real vexno-calc: exit statuses, and batch answers that arrive
# while standard input is still open.
set -euo pipefail
calc=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

"$calc" --sep . --m 0.63 --beta 0.1 >/dev/null || fail "a good case must exit 0"
status=0; "$calc" --sep . --H 0 >/dev/null 2>&1 || status=$?
[[ $status -eq 1 ]] || fail "a failed calculation must exit 1, got $status"
status=0; "$calc" --json --sep . --h 0 </dev/null >/dev/null || status=$?
[[ $status -eq 1 ]] || fail "--json failure (default m text with '.') must exit 1, got $status"

# Streaming: the first answer must come before the input is closed.
coproc CALC { "$calc" --batch; }
# bash unsets CALC_PID as soon as it has reaped the ended coprocess, which on
# a busy machine can happen before the wait below: keep the pid ourselves.
calcPid=$CALC_PID
echo '{"id":1}' >&"${CALC[1]}"
IFS= read -r -t 60 answer <&"${CALC[0]}" || fail "no answer while input is still open"
[[ $answer == '{"id":1,'* ]] || fail "unexpected answer: $answer"
echo 'garbage' >&"${CALC[1]}"
IFS= read -r -t 60 answer <&"${CALC[0]}" || fail "no answer to a malformed line"
[[ $answer == '{"id":null,"messages":[],"results":null,"error":{"step":0,"class":"input"'* ]] || fail "bad: $answer"
exec {CALC[1]}>&-
wait "$calcPid" || fail "batch mode must exit 0"
echo "ok"
