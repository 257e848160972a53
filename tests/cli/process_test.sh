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

# Limits the system sets: the batch ends with whole lines and a message, or
# works with what it can have, and never aborts.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN { for (i = 0; i < 20000; i++) printf("{\"id\":%d,\"R\":\"%d\"}\n", i, i % 70) }' > "$work/cases"
"$calc" --batch --jobs 1 < "$work/cases" > "$work/all"

# A file that can grow no further (a full disk) takes part of a write: the
# answers must still end with a whole line, the same as the full run's.
status=0
(trap '' XFSZ; prlimit --fsize=100000 "$calc" --batch --jobs 2 < "$work/cases" > "$work/cut" 2> "$work/err") || status=$?
[[ $status -eq 1 ]] || fail "a full file must end the batch with status 1, got $status"
[[ $(cat "$work/err") == "vexno-calc: cannot write the answers: File too large" ]] || fail "message: $(cat "$work/err")"
size=$(stat -c %s "$work/cut")
(( size > 0 && size <= 100000 )) || fail "unexpected size $size of the answers written"
[[ $(tail -c 1 "$work/cut" | od -An -c | tr -d ' ') == '\n' ]] || fail "the answers end in the middle of a line"
head -c "$size" "$work/all" | cmp -s - "$work/cut" || fail "the answers written differ from the full run's"

# Memory does not grow with jobs beyond the cores: blank lines, whose
# answers are the longest for their input, at one job a core and at 256.
head -c 1000000 /dev/zero | tr '\0' '\n' > "$work/blank"
peak() { /usr/bin/time -f %M "$calc" --batch --jobs "$1" < "$work/blank" 2>&1 >/dev/null; }
cores=$(nproc)
one=$(peak "$cores") many=$(peak 256)
(( many <= 2 * one )) || fail "memory grows with the jobs: ${one} KB at $cores, ${many} KB at 256"

# Threads whose stacks cannot be had: with room for two, or for none, the
# batch is answered all the same by the threads it has. AddressSanitizer
# reserves terabytes of address space at start, so under it an address
# space limit stops the program before it runs.
address_limits=("--as=$((2500 << 20)) --stack=$((1 << 30))" "--as=$((4 << 30)) --stack=$((1 << 40))")
[[ $(ldd "$calc" 2>/dev/null) == *libasan* ]] && address_limits=()
for limits in "${address_limits[@]}"; do
    status=0
    # shellcheck disable=SC2086 # two options in one word
    prlimit $limits "$calc" --batch --jobs 256 < "$work/cases" > "$work/some" 2> "$work/err" || status=$?
    [[ $status -eq 0 ]] || fail "with $limits the batch must go on, got $status: $(cat "$work/err")"
    cmp -s "$work/all" "$work/some" || fail "fewer threads must give the same answers ($limits)"
done
echo "ok"
