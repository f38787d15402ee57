# No .m file of the source tree takes the name of a module or of a function
# Octave already has, so none shadows one when its folder is the current
# one or on the path.
#   cmake -DSOURCE_DIR=<tree> -DOCTAVE_CLI=<octave-cli> -DMODULES="<word>;..." -P ...
# matlab/demo.m is the one name still taken: tvlag_demo.m replaces it.
cmake_minimum_required(VERSION 3.25)
set(allowed demo)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.m)
list(FILTER files EXCLUDE REGEX "^(build|\\.)")
set(names "")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  if(name IN_LIST allowed)
    continue()
  endif()
  foreach(word IN LISTS MODULES)
    if(name STREQUAL "${word}_mex" AND NOT file STREQUAL "matlab/help/${word}_mex.m")
      message(SEND_ERROR "${file} shadows the module ${word}_mex")
    endif()
  endforeach()
  if(NOT file MATCHES "^matlab/help/")
    list(APPEND names "'${name}'")
  endif()
endforeach()
list(JOIN names ", " quoted)
execute_process(COMMAND ${OCTAVE_CLI} --no-gui --norc --no-history --quiet
                        --eval "for n = {${quoted}}, if exist(n{1}), printf('%s\\n', n{1}); end, end"
                WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                OUTPUT_VARIABLE taken RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "octave-cli failed (${status})")
endif()
string(STRIP "${taken}" taken)
if(taken)
  message(FATAL_ERROR "these source files take the names of Octave functions:\n${taken}")
endif()
list(LENGTH files count)
message(STATUS "${count} .m files, none shadows a module or an Octave function")
