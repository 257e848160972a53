# SPDX-License-Identifier: GPL-3.0-or-later
# The date of the source, in seconds since 1970, for the time stamps that
# builds and packages would otherwise take from the clock. Read by the
# configuration and by cpack (packaging/SourceDateEpoch.cmake).

# The date of the newest entry of a Debian changelog, from its trailer line
# " -- Name <address>  Thu, 17 Dec 2026 15:00:00 +0000".
function(vexno_changelog_date var changelog)
    file(STRINGS "${changelog}" trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" date "${trailer}")
    execute_process(
        COMMAND date --utc --date "${date}" +%s
        OUTPUT_VARIABLE epoch
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${var} "${epoch}" PARENT_SCOPE)
endfunction()

# The time of the source tree's last commit; outside a git checkout (a
# release tarball) the changelog's date.
function(vexno_commit_date var source_dir changelog)
    execute_process(
        COMMAND git -C "${source_dir}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET
        RESULT_VARIABLE git_failed)
    if(git_failed OR NOT epoch MATCHES "^[0-9]+$")
        vexno_changelog_date(epoch "${changelog}")
    endif()
    set(${var} "${epoch}" PARENT_SCOPE)
endfunction()
