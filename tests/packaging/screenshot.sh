#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The published screenshot is what the metainfo says it is, and what stores
# ask for: 16:9 and at least 1280 pixels wide.
#   screenshot.sh METAINFO PNG
set -euo pipefail
metainfo=$1 png=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

read -r width height <<<"$(identify -format '%w %h\n' "$png")"
declared=$(grep -oE '<image type="source" width="[0-9]+" height="[0-9]+"' "$metainfo" | grep -oE '[0-9]+' | paste -sd' ')
[[ $declared == "$width $height" ]] || fail "the metainfo declares $declared, the picture is $width $height"
((width >= 1280)) || fail "the picture is $width pixels wide, fewer than 1280"
((width * 9 == height * 16)) || fail "the picture is $width x $height, not 16:9"
echo "ok"
