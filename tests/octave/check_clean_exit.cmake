# A session that met errors from the modules must shut down as cleanly as a
# session that never loaded them. (Without a controlling terminal Octave
# itself may report an error at shutdown; that report is the baseline.)
execute_process(COMMAND ${OCTAVE_CLI} --no-gui --norc --no-history --quiet --eval "x = 1;"
                OUTPUT_VARIABLE baseline_out ERROR_VARIABLE baseline_err)
execute_process(COMMAND ${OCTAVE_CLI} --no-gui --norc --no-history --quiet --eval
                "addpath('${MODULE_DIR}'); tilmar_mex([1; 2], 1); try, tilmar_mex(1); catch, end; try, tilmar_mex([1; 2], 0); catch, end"
                OUTPUT_VARIABLE session_out ERROR_VARIABLE session_err)
if(NOT "${session_out}${session_err}" STREQUAL "${baseline_out}${baseline_err}")
  message(FATAL_ERROR "shutdown after module errors printed:\n${session_out}${session_err}\n"
                      "a bare session printed:\n${baseline_out}${baseline_err}")
endif()
