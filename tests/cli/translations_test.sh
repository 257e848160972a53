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

# The m chart's reading: the note in the language, the JSON error's message
# in English, both from the same words under the C locale.
auto_note=$(env -i PATH="$PATH" LANG=ru_RU.UTF-8 "$calc" --m auto 2>&1 >/dev/null)
[[ "$auto_note" == "vexno-calc: примечание: m снято с графика: R/r = 0,01 и sqrt(h/H) = 0,149, между кривыми 0,1 и 0,2: \
график даёт m = 1,00." ]] || fail "ru --m auto: $auto_note"
outside=$(env -i PATH="$PATH" LANG=ru_RU.UTF-8 "$calc" --m auto --R 200 --json)
python3 - "$outside" <<'PY' || fail "ru --m auto --json: $outside"
import json, sys
d = json.loads(sys.argv[1])
assert d["error"]["message"] == ("R/r = 1,991 is beyond the end of the curve sqrt(h/H) = 0,2, which stops at "
                                 "R/r = 0,83 and m = 0,13: the chart gives no m."), d["error"]
assert d["error"]["explanation"].startswith("График m не даёт m"), d["error"]
PY

# A plan: its table's headers and its file's errors in the language.
plans=$(mktemp -d)
trap 'rm -rf "$plans"' EXIT
printf '{"format": "vexno-plan", "version": 1, "site": {"sep": ","}, "stations": [{"name": "A", "m": "auto"}]}' \
    >"$plans/good.vexplan"
printf '{"format": "vexno-plan", "version": 1, "site": {}, "site": {}, "stations": []}' >"$plans/twice.vexplan"
table=$(env -i PATH="$PATH" LANG=ru_RU.UTF-8 "$calc" plan "$plans/good.vexplan")
read -ra headers <<<"$(head -n 1 <<<"$table")"
[[ "${headers[*]:0:4}" == "станция канал H, м" ]] || fail "ru plan: headers ${headers[*]}"
grep -qF "авто: 1,00" <<<"$table" || fail "ru plan: no 'авто: 1,00' in
$table"
[[ $(env -i PATH="$PATH" LC_ALL=C "$calc" plan "$plans/good.vexplan" | head -n 1) == "station  channel  H, m  "* ]] ||
    fail "C plan: the English headers changed"
error=$(env -i PATH="$PATH" LANG=ru_RU.UTF-8 "$calc" plan "$plans/twice.vexplan" 2>&1)
[[ "$error" == *": ключ \"site\" дважды встречается в одном объекте" ]] || fail "ru plan error: $error"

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

# Usage errors: whole sentences in Russian and Ukrainian (the repeated
# option with the count's plural form), the English bytes where there is no
# catalogue, status 2 in every language. Each row: the arguments, then the
# first line in Russian and in Ukrainian, split by #.
usage_in() {
    local arguments=$1
    shift
    # shellcheck disable=SC2086
    env -i PATH="$PATH" "$@" "$calc" $arguments 2>&1 >/dev/null </dev/null
    echo "status $?"
}
while IFS='#' read -r arguments russian ukrainian; do
    english=$(usage_in "$arguments" LC_ALL=C)
    [[ $english == *$'\nstatus 2' ]] || fail "C: $arguments: not status 2: $english"
    for environment in "LC_ALL=C LANGUAGE=ru" "LANG=de_DE.UTF-8"; do
        # shellcheck disable=SC2086
        [[ $(usage_in "$arguments" $environment) == "$english" ]] || fail "$environment: $arguments: not the English bytes"
    done
    help="vexno-calc --help"
    [[ $arguments == plan* ]] && help="vexno-calc plan --help"
    for locale in ru_RU uk_UA; do
        if [[ $locale == ru_RU ]]; then
            expected="vexno-calc: $russian"$'\n'"Список параметров выводит команда «$help»."
        else
            expected="vexno-calc: $ukrainian"$'\n'"Список параметрів виводить команда «$help»."
        fi
        got=$(usage_in "$arguments" LANG="$locale.UTF-8")
        [[ $got == "$expected"$'\nstatus 2' ]] || fail "$locale: $arguments: got
$got"
    done
done <<'TABLE'
--H#параметр --H требует значения#параметр --H потребує значення
--R 1 --nonsense#неизвестный параметр «--nonsense»#невідомий параметр «--nonsense»
--json --json#параметр --json указан 2 раза; каждый параметр можно указать только один раз#параметр --json вказано 2 рази; кожен параметр можна вказати лише один раз
--json --json --json --json --json#параметр --json указан 5 раз; каждый параметр можно указать только один раз#параметр --json вказано 5 разів; кожен параметр можна вказати лише один раз
--sep . plan x.vexplan#«plan» должен быть первым аргументом: vexno-calc plan [--json | --csv] FILE#«plan» має бути першим аргументом: vexno-calc plan [--json | --csv] FILE
--band 9#параметр --band принимает значения I, II, III, IV,V или 1-4, а не «9»#параметр --band приймає значення I, II, III, IV,V або 1-4, а не «9»
plan --json#не указан аргумент FILE#не вказано аргумент FILE
TABLE

# --sep names what the value is in a clause of the language for each thing
# the separator rule refuses; the C locale shows which one it is.
while IFS='|' read -r value problem; do
    value=$(printf '%b' "$value")
    english=$(env -i PATH="$PATH" LC_ALL=C "$calc" --sep "$value" 2>&1 >/dev/null | head -n 1)
    [[ $english == *" is $problem)" ]] || fail "C: --sep '$value': not '$problem': $english"
    russian=$(env -i PATH="$PATH" LANG=ru_RU.UTF-8 "$calc" --sep "$value" 2>&1 >/dev/null | head -n 1)
    [[ $russian == "vexno-calc: параметр --sep принимает один символ, кроме цифры,"* && $russian != *" is "* ]] ||
        fail "ru: --sep '$value' ($problem): $russian"
done <<'TABLE'
|empty
\xff|not UTF-8 text
ab|more than one character
5|a digit
\xe2\x85\xab|a numeral
+|a sign
E|the exponent letter
 |a space
\t|a control character
\xcc\x81|a combining mark
\xe2\x80\xae|an invisible formatting character
\xee\x80\x80|a private-use character
\xcd\xb8|not an assigned character
TABLE

# The other messages on stderr: the frame in the language, and the C
# library's reason as it gives it in UTF-8 (in English where the system has
# no translation of its own), never spelled out in ASCII.
reason() { python3 -c 'import locale, os, sys; locale.setlocale(locale.LC_ALL, sys.argv[1]); print(os.strerror(int(sys.argv[2])))' "$@"; }
got=$(env -i PATH="$PATH" LANG=ru_RU.UTF-8 "$calc" plan /nonexistent/plan.vexplan 2>&1)
[[ $got == "vexno-calc: не удаётся открыть план «/nonexistent/plan.vexplan»: "*": $(reason ru_RU.UTF-8 2)" ]] ||
    fail "ru plan: $got"
got=$(env -i PATH="$PATH" LANG=uk_UA.UTF-8 "$calc" 2>&1 >/dev/full)
[[ $got == "vexno-calc: не вдається записати вивід: $(reason uk_UA.UTF-8 28)" ]] || fail "uk /dev/full: $got"
got=$(echo '{}' | env -i PATH="$PATH" LANG=ru_RU.UTF-8 "$calc" --batch 2>&1 >/dev/full)
[[ $got == "vexno-calc: не удаётся записать ответы: $(reason ru_RU.UTF-8 28)" ]] || fail "ru --batch /dev/full: $got"

[[ $failures -eq 0 ]] && echo "all translation checks passed"
exit $((failures > 0))
