#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vexno-calc speaks the user's language where a catalogue exists, and only
# there: the C locale and a language without a catalogue give the English
# bytes, and the JSON layouts' "messages" and "error" stay English always.
# Usage: translations_test.sh VEXNO_CALC
set -uo pipefail
calc=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Two warnings, a note and a failure with its explanation.
case_options=(--R 0 --f 0 --H x)
stderr_in() { env -i PATH="$PATH" "$@" "$calc" "${case_options[@]}" 2>&1 >/dev/null; }

english=$(stderr_in LC_ALL=C)
expected_english="vexno-calc: warning: R must be >0!
vexno-calc: warning: f must be >0!
vexno-calc: note: H is 'x', which is not a whole number: it counts as 0.
vexno-calc: Floating point division by zero (EZeroDivide at step 13)
H must not be 0."
[[ "$english" == "$expected_english" ]] || fail "C locale: got
$english"

# LANGUAGE is not heeded under the C locale; German has no catalogue.
for environment in "LC_ALL=C LANGUAGE=ru" "LANG=C.UTF-8 LANGUAGE=uk" "LANG=de_DE.UTF-8" "LANG=en_GB.UTF-8"; do
    # shellcheck disable=SC2086
    got=$(stderr_in $environment)
    [[ "$got" == "$english" ]] || fail "$environment: not the English bytes:
$got"
done

russian=$(stderr_in LANG=ru_RU.UTF-8)
for line in "vexno-calc: предупреждение: R должно быть >0!" \
    "vexno-calc: примечание: H = «x», а это не целое число: оно считается равным 0." \
    "vexno-calc: Floating point division by zero (EZeroDivide на шаге 13)" "H не может быть равно 0."; do
    grep -qxF -- "$line" <<<"$russian" || fail "ru: no line '$line' in
$russian"
done
ukrainian=$(stderr_in LANGUAGE=uk LANG=ru_RU.UTF-8)
grep -qxF "H не може дорівнювати 0." <<<"$ukrainian" || fail "LANGUAGE=uk: $ukrainian"

# JSON: "messages" and "error" in English, the explanation in the language.
json=$(env -i PATH="$PATH" LANG=ru_RU.UTF-8 "$calc" "${case_options[@]}" --json)
python3 - "$json" <<'PY' || fail "ru --json: $json"
import json, sys
d = json.loads(sys.argv[1])
assert d["messages"] == ["R must be >0!", "f must be >0!"], d["messages"]
assert d["error"]["message"] == "Floating point division by zero", d["error"]
assert d["error"]["explanation"] == "H не может быть равно 0.", d["error"]
PY

# --help and plan --help: the English bytes where there is no catalogue;
# in Russian and Ukrainian translated, and still within 79 columns.
help_in() { env -i PATH="$PATH" "$@" "$calc" --help && env -i PATH="$PATH" "$@" "$calc" plan --help; }
english_help=$(help_in LC_ALL=C)
[[ $(help_in LANG=de_DE.UTF-8) == "$english_help" ]] || fail "de_DE: --help is not the English bytes"
check_help() {
    local locale=$1 help line
    shift
    help=$(help_in LANG="$locale.UTF-8")
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$help" || fail "$locale --help: no line '$line' in
$help"
    done
    grep -qF "print this help" <<<"$help" && fail "$locale --help: English left in
$help"
    python3 -c 'import sys; sys.exit(any(len(l) > 79 for l in sys.argv[1].splitlines()))' "$help" ||
        fail "$locale --help: a line wider than 79 columns"
}
check_help ru_RU "Вызов: vexno-calc [ПАРАМЕТРЫ]" "  --H TEXT=450      высота передающей антенны, м" "Коды возврата:" \
    "Вызов: vexno-calc plan [--json | --csv] FILE" "Аргументы:"
check_help uk_UA "Виклик: vexno-calc [ПАРАМЕТРИ]" "  --H TEXT=450      висота передавальної антени, м" \
    "Коди повернення:" "Виклик: vexno-calc plan [--json | --csv] FILE" "Аргументи:"

[[ $failures -eq 0 ]] && echo "all translation checks passed"
exit $((failures > 0))
