# Fails when a text of the sources has no finished translation: runs lupdate over the sources
# into a copy of each catalogue and looks for texts that come in unfinished.
# cmake -DPROJECT=... -DLUPDATE=... -DGENERATOR=... -DWORK_DIR=... -DTS_FILES=a.ts;b.ts -P this
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT} -DOUT_FILE=${WORK_DIR}/project.json
            -P ${GENERATOR}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the lupdate project could not be written")
endif()

set(failed FALSE)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(COPY_FILE ${ts} ${WORK_DIR}/${name})
    execute_process(
        COMMAND ${LUPDATE} -silent -no-obsolete -locations none -project ${WORK_DIR}/project.json
                -ts ${WORK_DIR}/${name}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
    endif()
    file(READ ${WORK_DIR}/${name} text)
    # Every message that has no finished translation, with its source text.
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*(<comment>[^<]*</comment>[ \n\r\t]*)?<translation type=\"unfinished\"" open "${text}")
    list(LENGTH open count)
    if(count GREATER 0)
        set(failed TRUE)
        message("${name}: ${count} text(s) without a finished translation:")
        foreach(entry ${open})
            string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
            message("    ${source}")
        endforeach()
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "translations missing; run `cmake --build build --target update_translations` "
                        "and translate the unfinished texts")
endif()
message("every text has a finished translation")
