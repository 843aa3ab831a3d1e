# Compiler settings every target of the project takes through cutsim_target_options. Every
# header is included by its path from the repository root ("drillsim/model/DrillingSimulation.h",
# "common/raster/Canvas.h"), the one include root of the project.
function(cutsim_target_options target)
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
