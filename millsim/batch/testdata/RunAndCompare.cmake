# Runs PROGRAM on SCRIPT and compares its standard output and error with the expected files;
# the program must exit with status 0.
execute_process(COMMAND ${PROGRAM} ${SCRIPT}
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${err}")
endif()
file(READ ${EXPECTED_OUT} expected_out)
file(READ ${EXPECTED_ERR} expected_err)
if(NOT out STREQUAL expected_out)
    message(FATAL_ERROR "standard output differs:\n${out}\nexpected:\n${expected_out}")
endif()
if(NOT err STREQUAL expected_err)
    message(FATAL_ERROR "standard error differs:\n${err}\nexpected:\n${expected_err}")
endif()
