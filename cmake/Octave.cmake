# Finds GNU Octave's mex.h through mkoctfile. Octave modules are linked
# without Octave's libraries: the interpreter that loads them provides the
# MEX API.
find_program(MKOCTFILE mkoctfile REQUIRED)
find_program(OCTAVE_CLI octave-cli REQUIRED)
execute_process(COMMAND ${MKOCTFILE} -p OCTINCLUDEDIR
                OUTPUT_VARIABLE OCTAVE_INCLUDE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS ${OCTAVE_INCLUDE_DIR}/mex.h)
  message(FATAL_ERROR "Octave's mex.h not found in '${OCTAVE_INCLUDE_DIR}' (install octave-dev)")
endif()
set(OCTAVE_INCLUDE_DIRS ${OCTAVE_INCLUDE_DIR} ${OCTAVE_INCLUDE_DIR}/..)
message(STATUS "Octave headers: ${OCTAVE_INCLUDE_DIR}")

# The Octave the modules are built for, recorded in the package.
execute_process(COMMAND ${MKOCTFILE} -p OCTAVE_VERSION
                OUTPUT_VARIABLE OCTAVE_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Octave version: ${OCTAVE_VERSION}")
