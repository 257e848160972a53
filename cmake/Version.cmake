# The header Version.h with the package version, which both programs print
# for --version, as the interface target vexno_version. The version is the
# one of the project() that includes this; the fuzzing build, a project of
# its own without a version, includes it from cli/.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/generated/Version.h @ONLY)
add_library(vexno_version INTERFACE)
target_include_directories(vexno_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
