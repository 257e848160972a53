#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every version has release notes in both the Debian changelog and the
# AppStream metainfo, and the newest is the project version.
#   release_notes.sh PROJECT-VERSION CHANGELOG METAINFO
set -euo pipefail
version=$1 changelog=$2 metainfo=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

debian=$(sed -nE 's/^[a-z0-9.+-]+ \(([^)]+)\) .*/\1/p' "$changelog")
appstream=$(grep -oE '<release version="[^"]+"' "$metainfo" | sed -E 's/.*"(.*)"/\1/')
[[ -n $debian ]] || fail "no entry in $changelog"
[[ $(head -n1 <<<"$debian") == "$version" ]] || fail "the changelog's newest entry is not $version"
[[ $(head -n1 <<<"$appstream") == "$version" ]] || fail "the metainfo's newest release is not $version"
[[ $debian == "$appstream" ]] || fail "changelog versions ($(echo $debian)) differ from metainfo releases ($(echo $appstream))"
echo "ok"
