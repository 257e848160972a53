#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The include check passes on the tree as it is and fails on a scratch copy
# with one include that breaks a layer, naming it.
# Usage: check_includes_test.sh SOURCE-ROOT
set -euo pipefail
source_root=$1
checker="$source_root/scripts/check-includes.py"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 "$checker" --root "$source_root" >/dev/null

fails_with() {  # fails_with FILE "HEADER"|<HEADER> EXPECTED-MESSAGE
    rm -rf "$scratch/tree"
    mkdir "$scratch/tree"
    cp -r "$source_root"/{calc,plan,cli,ui,assets} "$scratch/tree/"
    sed -i "0,/^#include/s||#include $2\n#include|" "$scratch/tree/$1"
    if python3 "$checker" --root "$scratch/tree" 2>"$scratch/errors" >/dev/null; then
        echo "FAIL: $1 including $2 was accepted" >&2
        exit 1
    fi
    if ! grep -qF "$3" "$scratch/errors"; then
        echo "FAIL: $1 including $2: expected '$3', got:" >&2
        cat "$scratch/errors" >&2
        exit 1
    fi
}

fails_with calc/Calculate.cpp '"plan/Plan.h"' "calc/ may not include plan/"
fails_with plan/Plan.cpp '"cli/JsonWriter.h"' "plan/ may not include cli/"
fails_with cli/Batch.cpp '"ui/Unit1.h"' "cli/ may not include ui/"
fails_with ui/Unit1.cpp '"cli/JsonWriter.h"' "ui/ may not include cli/"
fails_with ui/widgets/SpinEdit.cpp '"ui/reference/HelpText.h"' "ui/widgets/ may not include ui/reference/"
fails_with ui/common/WindowFont.cpp '"ui/Unit1.h"' "ui/common/ may not include ui/"
fails_with ui/planwindow/PlanModel.cpp '"ui/Unit1.h"' "ui/planwindow/ may not include ui/"
fails_with plan/PlanFile.cpp '<QString>' "plan/ stays free of Qt"
echo "check-includes: forbidden edges refused"
