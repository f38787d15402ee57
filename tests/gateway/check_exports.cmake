# Compares the dynamic symbols each module defines with its export list,
# and checks that the module's own calls to them bind inside it.
include(${CMAKE_CURRENT_LIST_DIR}/expect_exports.cmake)
foreach(module IN LISTS MODULES)
  execute_process(COMMAND ${NM} -D --defined-only ${module} OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${module}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
  expect_exports(${module} "${lines}" "^[0-9a-f]* *[A-Za-z] ")
  execute_process(COMMAND ${READELF} -d ${module} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT dynamic MATCHES "\\(FLAGS\\)[^\n]*SYMBOLIC")
    message(FATAL_ERROR "${module} lets other modules' definitions take its own calls")
  endif()
  message(STATUS "${module}: exports as listed, its own calls bound inside it")
endforeach()
