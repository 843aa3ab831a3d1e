# Every target of the project is made through one of these two functions, so none can miss a
# setting:
#
#     cutsim_add_library(NAME [STATIC|INTERFACE] [QT] SOURCES a.cpp ... [LIBS lib ...])
#     cutsim_add_executable(NAME [QT] SOURCES a.cpp ... [LIBS lib ...])
#
# Each target gets the one include root of the project (every header is included by its path
# from the repository root: "drillsim/model/DrillingSimulation.h", "common/raster/Canvas.h"),
# the project's warnings, and -Werror when CUTSIM_WARNINGS_AS_ERRORS is on. QT runs moc over
# the sources (AUTOMOC); it is refused in a build without the GUI, where Qt is not found.
#
# LIBS are linked PUBLIC to a static library, INTERFACE to an interface library and PRIVATE to
# a program; a PUBLIC, PRIVATE or INTERFACE inside the list changes that for the names after it:
#
#     cutsim_add_library(cutsim_lab STATIC LIBS cutsim_core PRIVATE Eigen3::Eigen SOURCES ...)
#
# Anything else a target needs (definitions, dependencies, resources) is added to it after the
# call with the usual target_* commands.

function(cutsim_add_library name)
    cmake_parse_arguments(ARG "STATIC;INTERFACE;QT" "" "SOURCES;LIBS" ${ARGN})
    if(ARG_INTERFACE)
        add_library(${name} INTERFACE ${ARG_SOURCES})
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
        return()
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    _cutsim_target_settings(${name} ${ARG_QT})
endfunction()

function(cutsim_add_executable name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    _cutsim_target_settings(${name} ${ARG_QT})
endfunction()

# The settings of a target that compiles sources; `qt` is TRUE for AUTOMOC.
function(_cutsim_target_settings target qt)
    if(qt)
        if(NOT CUTSIM_WITH_GUI)
            message(FATAL_ERROR "${target} needs Qt, but the build is without the GUI")
        endif()
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(CUTSIM_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(CUTSIM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzzing build instruments every library for coverage, so that the fuzzers are guided
# by the code they reach, not only by their own entry functions.
if(CUTSIM_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
