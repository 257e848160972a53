# The warnings every target is built with; the main build and the fuzz build
# both include this file. The code meets all of them: scripts/test.sh builds
# with -DVEXNO_WERROR=ON, so a new warning fails the tests.
#
# Third-party headers (Qt, GoogleTest, CLI11, nlohmann-json, Google
# Benchmark) come in through imported targets, whose include directories are
# system directories: their warnings do not show. moc's output is compiled
# with these flags and meets them.
option(VEXNO_WERROR "Treat compiler warnings as errors (the test command turns this on)" OFF)

add_compile_options(
    -Wall -Wextra -Wpedantic
    -Wshadow
    # -Wconversion: narrowing between integer and floating-point types, and
    # from long double to double, which in code that keeps 80-bit values is
    # a wrong digit. -Wdouble-promotion: a float that crept into a sum.
    -Wconversion -Wdouble-promotion
    -Wold-style-cast -Wcast-qual
    -Wnon-virtual-dtor -Woverloaded-virtual
    -Wformat=2)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang's -Wconversion also covers signedness, GCC's does not. Indexing
    # with an int is the norm next to Qt's int sizes, and a cast at every
    # index would hide more than it shows: both compilers check the same set.
    add_compile_options(-Wno-sign-conversion)
endif()

if(VEXNO_WERROR)
    add_compile_options(-Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12 at -O3 reports a memcpy of 2^63 bytes inside
        # <bits/char_traits.h> for "text" + std::string (GCC bug 105329),
        # a false positive in the library's own code: it stays a warning.
        add_compile_options(-Wno-error=restrict)
    endif()
endif()
