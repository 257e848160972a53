# The four secondary windows (About box, channel table, m chart, help) and
# the pieces they are drawn from.
set(VEXNO_REFERENCE_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Unit3.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Unit4.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Unit5.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReferenceWindowFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChannelTableData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChannelTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MonotoneCubic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MChartCurves.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MChart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpText.cpp
)
