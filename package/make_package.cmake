# Stages the Octave package and packs it: OUTPUT_DIR/tvlag-<version>.tar.gz,
# which pkg install accepts. src/ holds every source the build compiles
# into the Octave modules (SOURCE_LIST), the headers they include (asked
# of the compiler CXX, so none is missing and none is extra), the
# build's lists (BUILD_LISTS, modules.mk) and the Makefile that compiles
# them at installation; inst/ holds USER_FILES (help files, demos, data,
# the chains example), the INDEX's and tvlag.m's lists of the modules
# come from the help files. Lists arrive joined by commas. HOMEPAGE and
# CONTACT fill the description's Url and Maintainer; its Date is the
# release's, from the first line of package/NEWS.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" USER_FILES "${USER_FILES}")
string(REPLACE "," ";" OCTAVE_INCLUDE_DIRS "${OCTAVE_INCLUDE_DIRS}")
set(stage ${OUTPUT_DIR}/package-stage/tvlag)
file(REMOVE_RECURSE ${OUTPUT_DIR}/package-stage)
file(MAKE_DIRECTORY ${stage}/inst ${stage}/src)

include(${CMAKE_CURRENT_LIST_DIR}/release_date.cmake)
tvp_release_date(${SOURCE_DIR}/package/NEWS ${TVLAG_VERSION} TVLAG_DATE)
configure_file(${SOURCE_DIR}/package/DESCRIPTION.in ${stage}/DESCRIPTION @ONLY)
configure_file(${SOURCE_DIR}/LICENSE ${stage}/COPYING COPYONLY)
file(COPY ${SOURCE_DIR}/package/NEWS ${SOURCE_DIR}/package/CITATION DESTINATION ${stage})

file(COPY ${USER_FILES} DESTINATION ${stage}/inst)
set(help_files ${USER_FILES})
list(FILTER help_files INCLUDE REGEX "/matlab/help/[^/]+_mex\\.m$")
include(${CMAKE_CURRENT_LIST_DIR}/help_lists.cmake)
set(title "Time-varying lag polynomials")
tvp_write_octave_index(${stage}/INDEX "${title}" ${help_files})
tvp_write_overview(${stage}/inst/tvlag.m "${title}" ${help_files})

# The sources and every header of the tree that they include.
file(STRINGS ${SOURCE_LIST} sources)
list(TRANSFORM OCTAVE_INCLUDE_DIRS PREPEND -I OUTPUT_VARIABLE include_flags)
execute_process(COMMAND ${CXX} -MM -std=c++17 -I. ${include_flags} ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE rules RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CXX} could not list the headers of the package's sources")
endif()
string(REGEX REPLACE "\\\\\n" " " rules "${rules}")
string(REGEX REPLACE "[ \n]+" ";" words "${rules}")
set(files ${sources})
foreach(word IN LISTS words)
  if(NOT word MATCHES ":$" AND NOT IS_ABSOLUTE "${word}" AND EXISTS ${SOURCE_DIR}/${word})
    list(APPEND files ${word})
  endif()
endforeach()
list(REMOVE_DUPLICATES files)
foreach(file IN LISTS files)
  configure_file(${SOURCE_DIR}/${file} ${stage}/src/${file} COPYONLY)
endforeach()
configure_file(${SOURCE_DIR}/package/src/Makefile ${stage}/src/Makefile COPYONLY)
configure_file(${BUILD_LISTS} ${stage}/src/modules.mk COPYONLY)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${OUTPUT_DIR}/tvlag-${TVLAG_VERSION}.tar.gz tvlag
                WORKING_DIRECTORY ${OUTPUT_DIR}/package-stage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "packing failed")
endif()
message(STATUS "Octave package: ${OUTPUT_DIR}/tvlag-${TVLAG_VERSION}.tar.gz")
