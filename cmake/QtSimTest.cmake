# add_qt_sim_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# Builds one Qt Test executable from SOURCES, links LIBS and Qt Test, and registers it with
# CTest to run headless on the offscreen platform, inside or outside scripts/test.
function(add_qt_sim_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    cutsim_target_options(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    # A test that waits on a window never waits for ever: it is stopped after five minutes.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
