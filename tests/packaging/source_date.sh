#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's time stamps: SOURCE_DATE_EPOCH as the environment sets it;
# unset, the time of the last commit; outside git, the changelog's date.
#   source_date.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# What cpack's project configuration file leaves in SOURCE_DATE_EPOCH.
script=$(mktemp --suffix=.cmake)
trap 'rm -f "$script"' EXIT
cat >"$script" <<CMAKE
set(CPACK_VEXNO_SOURCE_DIR "$source_dir")
set(CPACK_VEXNO_CHANGELOG "$source_dir/packaging/debian/changelog")
include("$source_dir/packaging/SourceDateEpoch.cmake")
message("\$ENV{SOURCE_DATE_EPOCH}")
CMAKE
epoch() { env "$@" cmake -P "$script" 2>&1; }

[[ $(epoch SOURCE_DATE_EPOCH=1234567890) == 1234567890 ]] || fail "a SOURCE_DATE_EPOCH that is set is not kept"

changelog_date=$(sed -n 's/^ -- .*>  //p' "$source_dir/packaging/debian/changelog" | head -n 1)
expected=$(date --utc --date "$changelog_date" +%s)
[[ $(epoch -u SOURCE_DATE_EPOCH GIT_DIR=/nonexistent) == "$expected" ]] ||
    fail "outside git: not the changelog's date $changelog_date ($expected)"

if commit=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null); then
    [[ $(epoch -u SOURCE_DATE_EPOCH) == "$commit" ]] || fail "in git: not the last commit's time $commit"
fi
echo "ok"
