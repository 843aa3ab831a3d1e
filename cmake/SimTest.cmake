# The test programs, built only with BUILD_TESTING (on by default, see include(CTest)). So that
# nothing of a test is left behind when it is off, everything a test needs is given in the one
# call that makes it:
#
#     add_sim_test(NAME SOURCES a.cpp ... LIBS lib ... [DEFINITIONS NAME=value ...]
#                  [DEPENDS target ...] [ENVIRONMENT VAR=value ...])
#
# Builds one GoogleTest executable from SOURCES through cutsim_add_executable, links LIBS and
# GoogleTest's main, and registers it with CTest. DEFINITIONS are the test's compile definitions
# (generator expressions such as $<TARGET_FILE:drillsim-batch> work), DEPENDS the targets built
# before it (a program it runs, assets it reads), ENVIRONMENT what is set while it runs.
if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()

function(add_sim_test name)
    cutsim_add_test(${name} ${ARGN} LIBS GTest::gtest GTest::gtest_main)
endfunction()

# cutsim_add_test(NAME [QT] SOURCES ... LIBS ... [DEFINITIONS ...] [DEPENDS ...] [ENVIRONMENT ...])
# What add_sim_test and add_qt_sim_test share; each adds its test framework to LIBS.
function(cutsim_add_test name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;DEFINITIONS;DEPENDS;ENVIRONMENT" ${ARGN})
    set(qt "")
    if(ARG_QT)
        set(qt QT)
    endif()
    cutsim_add_executable(${name} ${qt} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
    if(ARG_DEFINITIONS)
        target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    endif()
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
endfunction()
