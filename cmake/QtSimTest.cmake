# add_qt_sim_test(NAME SOURCES a.cpp ... LIBS lib ... [DEFINITIONS ...] [DEPENDS ...]
#                 [ENVIRONMENT ...])
# Builds one Qt Test executable from SOURCES (with moc), links LIBS and Qt Test, and registers it
# with CTest to run headless on the offscreen platform, inside or outside scripts/test. The
# other arguments are those of add_sim_test (SimTest.cmake); like it, it builds nothing without
# BUILD_TESTING.
function(add_qt_sim_test name)
    cutsim_add_test(${name} QT ${ARGN} LIBS Qt6::Test ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    if(BUILD_TESTING)
        # A test that waits on a window never waits for ever: it is stopped after five minutes.
        set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    endif()
endfunction()
