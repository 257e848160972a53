# Tests of the four secondary windows and the data they are drawn from,
# run with QTest on the offscreen platform.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
set(CMAKE_AUTOMOC ON)

set(VEXNO_REFERENCE_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/reference)
if(NOT DEFINED VEXNO_UI_TEST_ENVIRONMENT)
    set(VEXNO_UI_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: LC_ALL=C.UTF-8)
endif()

function(vexno_add_reference_test name)
    add_executable(${name} ${VEXNO_REFERENCE_TEST_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE vexno_ui Qt6::Test)
    add_test(NAME ui.${name} COMMAND ${name})
    set_tests_properties(ui.${name} PROPERTIES ENVIRONMENT "${VEXNO_UI_TEST_ENVIRONMENT}" TIMEOUT 120)
endfunction()

vexno_add_reference_test(ChannelTableTest)
vexno_add_reference_test(MChartTest)
vexno_add_reference_test(ReferenceWindowsTest)

