# cutsim_add_assets(target assets_dir [DESTINATION dir])
#
# Copies every file of assets_dir beside the executable of target whenever it is built, so the
# program finds its frame bitmaps and pictures in its own folder. With DESTINATION, the files are
# also installed to dir, which should be the folder the program itself is installed to.
#
#     cutsim_add_executable(drillsim SOURCES main.cpp LIBS drillsim_window)
#     cutsim_add_assets(drillsim ${PROJECT_SOURCE_DIR}/drillsim/assets DESTINATION bin)
function(cutsim_add_assets target assets_dir)
    cmake_parse_arguments(ARG "" "DESTINATION" "" ${ARGN})
    file(GLOB asset_files CONFIGURE_DEPENDS "${assets_dir}/*")
    list(FILTER asset_files EXCLUDE REGEX "/CMakeLists\\.txt$")
    list(SORT asset_files)
    if(NOT asset_files)
        message(FATAL_ERROR "cutsim_add_assets: no files in ${assets_dir}")
    endif()
    # The copies are the outputs themselves, so an asset that changed or a copy that went missing
    # is copied again, even when the program itself is up to date. The program is built into
    # this folder (no output directory of its own is set).
    get_target_property(output_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT output_dir)
        set(output_dir "${CMAKE_CURRENT_BINARY_DIR}")
    endif()
    set(copies "")
    foreach(asset IN LISTS asset_files)
        get_filename_component(name "${asset}" NAME)
        list(APPEND copies "${output_dir}/${name}")
    endforeach()
    add_custom_command(OUTPUT ${copies}
        COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${asset_files} "${output_dir}"
        DEPENDS ${asset_files}
        COMMENT "Copying the assets of ${target}"
        VERBATIM)
    add_custom_target(${target}_assets DEPENDS ${copies})
    add_dependencies(${target} ${target}_assets)
    if(ARG_DESTINATION)
        install(FILES ${asset_files} DESTINATION ${ARG_DESTINATION})
    endif()
endfunction()
