# SPDX-License-Identifier: GPL-3.0-or-later
# cpack reads this before it makes the package (CPACK_PROJECT_CONFIG_FILE).
# Every time stamp in the .deb (the files', the archives' members') is
# SOURCE_DATE_EPOCH: when the environment does not set it, as Debian's
# build tools do, it is the time of the source's last commit, and outside a
# git checkout the date of the changelog's newest entry. The same source so
# makes the same package whenever and wherever it is built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    include("${CPACK_VEXNO_SOURCE_DIR}/cmake/SourceDate.cmake")
    vexno_commit_date(epoch "${CPACK_VEXNO_SOURCE_DIR}" "${CPACK_VEXNO_CHANGELOG}")
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
