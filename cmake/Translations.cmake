# cutsim_add_catalogue(TARGET NAME name SOURCES a.cpp b.h ...)
# The translations of the texts in SOURCES: Qt Linguist files translations/NAME_sr_Cyrl.ts
# (Serbian, Cyrillic script) and translations/NAME_en.ts (English) beside the calling
# CMakeLists.txt, compiled into TARGET as resources ":/i18n/NAME_<suffix>.qm". The texts' own
# language, Serbian in Latin script, needs no file.
#
# `cmake --build build --target update_translations` brings the files up to date with the
# sources (new texts come in unfinished, texts no longer used go). The test NAME_catalogue_test
# fails while any text of the sources has no finished translation in both files.
set(CUTSIM_CATALOGUE_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckCatalogue.cmake)

function(cutsim_add_catalogue target)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES" ${ARGN})
    set(ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/${ARG_NAME}_sr_Cyrl.ts
                 ${CMAKE_CURRENT_SOURCE_DIR}/translations/${ARG_NAME}_en.ts)
    # No line numbers in the files, so an edit elsewhere in a source changes no catalogue.
    set(lupdate_options -no-obsolete -locations none)
    qt_add_translations(${target}
        TS_FILES ${ts_files}
        SOURCES ${ARG_SOURCES}
        LUPDATE_OPTIONS ${lupdate_options})
    if(BUILD_TESTING)
        add_test(NAME ${ARG_NAME}_catalogue_test
            COMMAND ${CMAKE_COMMAND}
                -DPROJECT=${CMAKE_CURRENT_BINARY_DIR}/.lupdate/${target}_project.cmake
                -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                -DGENERATOR=${Qt6LinguistTools_DIR}/GenerateLUpdateProject.cmake
                -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/catalogue_check_${ARG_NAME}
                "-DTS_FILES=${ts_files}"
                -P ${CUTSIM_CATALOGUE_CHECK})
    endif()
endfunction()
