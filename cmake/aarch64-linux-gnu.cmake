# Cross build for arm64 with Debian's cross compiler (g++-aarch64-linux-gnu):
#   cmake -S . -B build/arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#         -DVEXNO_BUILD_GUI=OFF -DVEXNO_ARM64_SYSROOT=build/arm64-sysroot
# The arm64 libraries the command line links (simdjson) come from Debian's
# arm64 packages unpacked into VEXNO_ARM64_SYSROOT by scripts/arm64-sysroot.sh;
# header-only ones (CLI11, nlohmann-json) are the host's. Tests run under
# qemu-user (qemu-aarch64), which ctest calls as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(VEXNO_ARM64_SYSROOT "" CACHE PATH "Unpacked arm64 packages (scripts/arm64-sysroot.sh)")
get_filename_component(vexno_arm64_sysroot "${VEXNO_ARM64_SYSROOT}" ABSOLUTE BASE_DIR "${CMAKE_BINARY_DIR}")
# Libraries and their CMake packages from the sysroot and the cross
# compiler's own directory; headers and header-only packages from the host.
set(CMAKE_FIND_ROOT_PATH ${vexno_arm64_sysroot} /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu
                                  -E LD_LIBRARY_PATH=${vexno_arm64_sysroot}/usr/lib/aarch64-linux-gnu)
