#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The published screenshots are what the metainfo says they are, in its
# order, and what stores ask for: 16:9 and at least 1280 pixels wide.
#   screenshot.sh METAINFO PNG...
set -euo pipefail
metainfo=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }

mapfile -t declared < <(grep -oE '<image type="source" width="[0-9]+" height="[0-9]+"' "$metainfo" |
    grep -oE '[0-9]+' | paste -d' ' - -)
((${#declared[@]} == $#)) || fail "the metainfo declares ${#declared[@]} screenshots, $# pictures given"
i=0
for png in "$@"; do
    read -r width height <<<"$(identify -format '%w %h\n' "$png")"
    [[ ${declared[$i]} == "$width $height" ]] || fail "the metainfo declares ${declared[$i]} for $png, it is $width $height"
    ((width >= 1280)) || fail "$png is $width pixels wide, fewer than 1280"
    ((width * 9 == height * 16)) || fail "$png is $width x $height, not 16:9"
    i=$((i + 1))
done
echo "ok"
