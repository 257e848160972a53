# VEXNO_EXTENDED chooses how the calculation does its Extended (80-bit)
# arithmetic: "x87" on the x87 unit of x86-64, "soft" in portable software
# with the same bits and the same errors. The default is x87 where there is
# one and soft everywhere else.
include_guard(GLOBAL)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(vexno_extended_default x87)
else()
    set(vexno_extended_default soft)
endif()
set(VEXNO_EXTENDED ${vexno_extended_default} CACHE STRING "Extended arithmetic backend: x87 or soft")
set_property(CACHE VEXNO_EXTENDED PROPERTY STRINGS x87 soft)
if(NOT VEXNO_EXTENDED MATCHES "^(x87|soft)$")
    message(FATAL_ERROR "VEXNO_EXTENDED must be x87 or soft, not '${VEXNO_EXTENDED}'.")
endif()
if(VEXNO_EXTENDED STREQUAL "x87" AND NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    message(FATAL_ERROR "VEXNO_EXTENDED=x87 needs the x87 unit of x86-64 "
                        "(found ${CMAKE_SYSTEM_PROCESSOR}); use soft.")
endif()
message(STATUS "Extended arithmetic: ${VEXNO_EXTENDED}")
