# cutsim_install_program(TARGET COMMENT text)
# Installs a simulator into <prefix>/lib/cutsim/<TARGET>/ (its assets go there through
# cutsim_add_assets with the same folder, see cutsim_program_install_dir), with a launcher
# <prefix>/bin/<TARGET> and a desktop entry, both starting the program in that folder, where it
# reads its frame pictures. Launcher and entry are written at install time, so that they name
# the prefix actually installed to.
function(cutsim_program_install_dir target out)
    set(${out} lib/cutsim/${target} PARENT_SCOPE)
endfunction()

function(cutsim_install_program target)
    cmake_parse_arguments(ARG "" "COMMENT" "" ${ARGN})
    cutsim_program_install_dir(${target} subdir)
    install(TARGETS ${target} RUNTIME DESTINATION ${subdir})
    set(templates ${PROJECT_SOURCE_DIR}/cmake)
    set(staging ${CMAKE_CURRENT_BINARY_DIR}/install)
    install(CODE "
        set(PROGRAM \"${target}\")
        set(PROGRAM_COMMENT \"${ARG_COMMENT}\")
        set(PROGRAM_DIR \"\${CMAKE_INSTALL_PREFIX}/${subdir}\")
        configure_file(\"${templates}/program.desktop.in\" \"${staging}/${target}.desktop\" @ONLY)
        configure_file(\"${templates}/program-launcher.in\" \"${staging}/${target}\" @ONLY)
        file(INSTALL \"${staging}/${target}.desktop\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
        file(INSTALL \"${staging}/${target}\"
             DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\"
             FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE)
    ")
endfunction()
