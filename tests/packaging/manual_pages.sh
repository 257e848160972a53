#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages format without a warning from man, and vexno-calc's page
# documents every option its --help lists.
#   manual_pages.sh VEXNO-CALC PAGE...
set -euo pipefail
calc=$1; shift
fail() { echo "FAIL: $*" >&2; exit 1; }

for page in "$@"; do
    # Read as UTF-8 (the translated pages), with no preprocessor a page
    # might name taken from the environment.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
        fail "man failed on $page"
    [[ -z $warnings ]] || fail "$page: $warnings"
done

calc_page=$(printf '%s\n' "$@" | grep '/man/vexno-calc\.1$') || fail "no vexno-calc.1 among the pages"
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$calc_page" 2>/dev/null)
for option in $("$calc" --help | grep -oE '^  --[A-Za-z][A-Za-z0-9-]*'); do
    grep -qE -- "(^|[^A-Za-z-])$option([^A-Za-z0-9-]|$)" <<<"$text" || fail "vexno-calc.1 does not document $option"
done
echo "ok"
