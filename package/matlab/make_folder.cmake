cmake_minimum_required(VERSION 3.25)
# Writes OUTPUT_DIR/tvlag-matlab/ and OUTPUT_DIR/tvlag-matlab.zip: one
# folder with the modules of every platform side by side (MATLAB picks the
# file of its own platform's extension, so one addpath serves all), one
# copy of the FILES that exist (help files, demos, data, the chains
# example), Contents.m (help and ver on the folder) and
# functionSignatures.json (tab completion), both written from the help
# files among FILES, the README (README_IN, with the lists of modules and
# demos filled in) and LICENSE. The modules come from WIN64_DIR and
# GLNXA64_DIR; the .mexa64 files are stripped with STRIP, the build's
# copies keep their debug information for the tests and debuggers.
# Contents.m is dated by the release (NEWS). MODULES, FILES and PLATFORMS
# (default win64,glnxa64): comma-separated lists; with PLATFORMS a subset,
# no zip is written.
include(${CMAKE_CURRENT_LIST_DIR}/../help_lists.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../release_date.cmake)
string(REPLACE "," ";" MODULES "${MODULES}")
string(REPLACE "," ";" FILES "${FILES}")
if(NOT PLATFORMS)
  set(PLATFORMS "win64,glnxa64")
  set(zip TRUE)
endif()
string(REPLACE "," ";" PLATFORMS "${PLATFORMS}")
set(title "Time-varying lag polynomials: MEX modules")
# Contents.m's dates read dd-Mmm-yyyy, the months by their index.
set(month_names "" Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# The modules' help files, in the order of MODULES, and the other .m files.
list(TRANSFORM MODULES APPEND _mex OUTPUT_VARIABLE module_names)
set(help_files "")
foreach(name IN LISTS module_names)
  set(help ${FILES})
  list(FILTER help INCLUDE REGEX "/${name}\\.m$")
  if(NOT help)
    message(FATAL_ERROR "${name} has no help file among the folder's files")
  endif()
  list(APPEND help_files ${help})
endforeach()
set(other_m_files ${FILES})
list(FILTER other_m_files INCLUDE REGEX "\\.m$")
list(REMOVE_ITEM other_m_files ${help_files})

set(folder ${OUTPUT_DIR}/tvlag-matlab)
file(REMOVE_RECURSE ${folder})
foreach(platform IN LISTS PLATFORMS)
  if(platform STREQUAL win64)
    set(from ${WIN64_DIR})
    set(suffix .mexw64)
  else()
    set(from ${GLNXA64_DIR})
    set(suffix .mexa64)
  endif()
  foreach(word IN LISTS MODULES)
    set(module ${from}/${word}_mex${suffix})
    if(NOT EXISTS ${module})
      message(FATAL_ERROR "${module} not found: build both platforms first (make matlab)")
    endif()
    file(COPY ${module} DESTINATION ${folder})
    if(platform STREQUAL glnxa64)
      execute_process(COMMAND ${STRIP} --strip-unneeded ${folder}/${word}_mex${suffix}
                      RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "stripping ${word}_mex${suffix} failed")
      endif()
    endif()
  endforeach()
endforeach()
foreach(extra IN LISTS FILES)
  if(EXISTS ${extra})
    file(COPY ${extra} DESTINATION ${folder})
  endif()
endforeach()
tvp_release_date(${NEWS} ${VERSION} release)
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ ${release})
list(GET month_names ${CMAKE_MATCH_2} month)
tvp_write_contents(${folder}/Contents.m "${title}" "${VERSION} ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1}"
                   ${help_files} ${other_m_files})
tvp_write_signatures(${folder}/functionSignatures.json ${help_files})

# The README's lists: the modules, and the demos (*_demo.m).
set(MODULE_LIST "")
set(DEMO_LIST "")
foreach(source IN LISTS help_files other_m_files)
  tvp_help_summary(${source} name summary)
  if(source IN_LIST help_files)
    string(APPEND MODULE_LIST "  ${name}\n      ${summary}\n")
  elseif(name MATCHES "_demo$")
    string(APPEND DEMO_LIST "  ${name}\n      ${summary}\n")
  endif()
endforeach()
configure_file(${README_IN} ${folder}/README.txt @ONLY)
file(COPY ${LICENSE} DESTINATION ${folder})
if(zip)
  file(REMOVE ${OUTPUT_DIR}/tvlag-matlab.zip)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf tvlag-matlab.zip --format=zip tvlag-matlab
                  WORKING_DIRECTORY ${OUTPUT_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not write ${OUTPUT_DIR}/tvlag-matlab.zip")
  endif()
  message(STATUS "${folder} and ${OUTPUT_DIR}/tvlag-matlab.zip written")
else()
  message(STATUS "${folder} written for ${PLATFORMS}")
endif()
