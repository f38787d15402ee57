# Stages the Octave modules and their help files as an Octave package and
# packs it: <output>/tvlag-<version>.tar.gz, which `pkg install` accepts.
# OCTAVE_BUILT_VERSION is the Octave the modules were compiled for: the
# package warns on load into another. The staged modules are stripped.
# HOMEPAGE and CONTACT fill the description's Url and Maintainer.
set(stage ${OUTPUT_DIR}/package-stage/tvlag)
file(REMOVE_RECURSE ${OUTPUT_DIR}/package-stage)
file(MAKE_DIRECTORY ${stage}/inst)
string(TIMESTAMP TVLAG_DATE "%Y-%m-%d" UTC)
set(TVLAG_PLATFORM ${PLATFORM})
configure_file(${SOURCE_DIR}/package/DESCRIPTION.in ${stage}/DESCRIPTION @ONLY)
configure_file(${SOURCE_DIR}/package/PKG_ADD.in ${stage}/inst/PKG_ADD @ONLY)
configure_file(${SOURCE_DIR}/LICENSE ${stage}/COPYING COPYONLY)
file(COPY ${SOURCE_DIR}/package/NEWS DESTINATION ${stage})
file(GLOB modules ${OCTAVE_DIR}/*_mex.mex)
file(GLOB help_files ${OCTAVE_DIR}/*_mex.m)
if(NOT modules)
  message(FATAL_ERROR "no modules in ${OCTAVE_DIR}: build first")
endif()
file(COPY ${modules} ${help_files} DESTINATION ${stage}/inst)
# The lists of modules come from their help files: INDEX for pkg describe,
# and tvlag.m, whose help lists the modules and which runs their demos.
include(${CMAKE_CURRENT_LIST_DIR}/help_lists.cmake)
set(title "Time-varying lag polynomials")
tvp_write_octave_index(${stage}/INDEX "${title}" ${help_files})
tvp_write_overview(${stage}/inst/tvlag.m "${title}" ${help_files})
foreach(module IN LISTS modules)
  get_filename_component(name ${module} NAME)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${stage}/inst/${name} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "stripping ${name} failed")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${OUTPUT_DIR}/tvlag-${TVLAG_VERSION}.tar.gz tvlag
                WORKING_DIRECTORY ${OUTPUT_DIR}/package-stage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "packing failed")
endif()
message(STATUS "Octave package: ${OUTPUT_DIR}/tvlag-${TVLAG_VERSION}.tar.gz")
