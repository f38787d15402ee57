# Stages the Octave modules and their help files as an Octave package and
# packs it: <output>/tvlag-<version>.tar.gz, which `pkg install` accepts.
set(stage ${OUTPUT_DIR}/package-stage/tvlag)
file(REMOVE_RECURSE ${OUTPUT_DIR}/package-stage)
file(MAKE_DIRECTORY ${stage}/inst)
string(TIMESTAMP TVLAG_DATE "%Y-%m-%d" UTC)
configure_file(${SOURCE_DIR}/package/DESCRIPTION.in ${stage}/DESCRIPTION @ONLY)
file(COPY ${SOURCE_DIR}/package/COPYING DESTINATION ${stage})
file(GLOB modules ${OCTAVE_DIR}/*_mex.mex ${OCTAVE_DIR}/*_mex.m)
if(NOT modules)
  message(FATAL_ERROR "no modules in ${OCTAVE_DIR}: build first")
endif()
file(COPY ${modules} DESTINATION ${stage}/inst)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${OUTPUT_DIR}/tvlag-${TVLAG_VERSION}.tar.gz tvlag
                WORKING_DIRECTORY ${OUTPUT_DIR}/package-stage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "packing failed")
endif()
message(STATUS "Octave package: ${OUTPUT_DIR}/tvlag-${TVLAG_VERSION}.tar.gz")
