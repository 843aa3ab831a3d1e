# cutsim_install_program(TARGET)
# Installs a simulator into <prefix>/lib/cutsim/<TARGET>/ (its assets go there through
# cutsim_add_assets with the same folder, see cutsim_program_install_dir) and, from packaging/,
# everything a desktop needs to offer it: a launcher <prefix>/bin/<TARGET> that starts the
# program in its folder (where it reads its frame pictures), the desktop entry, the theme icons
# at every size, the AppStream metadata and the manual page.
function(cutsim_program_install_dir target out)
    set(${out} lib/cutsim/${target} PARENT_SCOPE)
endfunction()

function(cutsim_install_program target)
    cutsim_program_install_dir(${target} subdir)
    install(TARGETS ${target} RUNTIME DESTINATION ${subdir})

    set(packaging ${PROJECT_SOURCE_DIR}/packaging)
    set(PROGRAM ${target})
    set(PROGRAM_SUBDIR ${subdir})
    configure_file(${packaging}/launcher.in ${CMAKE_CURRENT_BINARY_DIR}/launcher/${target} @ONLY)
    install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/launcher/${target} DESTINATION bin)

    install(FILES ${packaging}/${target}.desktop DESTINATION share/applications)
    foreach(size IN ITEMS 16 32 48 64 128 256)
        install(FILES ${packaging}/icons/${target}-${size}.png
                DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${target}.png)
    endforeach()
    install(FILES ${packaging}/icons/${target}.svg DESTINATION share/icons/hicolor/scalable/apps)

    if(NOT CUTSIM_HOMEPAGE OR NOT CUTSIM_RELEASE_DATE)
        message(FATAL_ERROR "the home page and the release date must be set before the programs")
    endif()
    configure_file(${packaging}/org.cutsim.${target}.metainfo.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/org.cutsim.${target}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.cutsim.${target}.metainfo.xml
            DESTINATION share/metainfo)
    cutsim_install_manual_page(${target})
endfunction()

# cutsim_install_manual_page(COMMAND)
# Installs packaging/man/COMMAND.1, with the release filled in and compressed as Debian wants
# it, into <prefix>/share/man/man1.
function(cutsim_install_manual_page command)
    set(VERSION ${PROJECT_VERSION})
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${command}.1)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/man/${command}.1 ${page} @ONLY)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND gzip -9 -n -c ${page} > ${page}.gz
        DEPENDS ${page}
        COMMENT "Compressing the manual page of ${command}")
    add_custom_target(${command}_manual_page ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION share/man/man1)
endfunction()
