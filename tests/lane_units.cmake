# cmake -DNM=<nm> "-DOBJECTS=<object;...>" -P lane_units.cmake
#
# Fails, naming the object and the symbol, where an object compiled for an
# instruction set of its own (its source's name says avx2 or avx512)
# defines a weak function (nm's W; weak data, V, such as the reference to
# the exception personality routine, holds no instructions). The linker
# keeps one copy of a weak function for every unit that uses it, and the
# copy it keeps may be one a CPU without that set cannot run: an illegal
# instruction on the paths the CPU was chosen for. Every template those units instantiate takes a type of
# their own (Isa), so that none is weak and shared.
set(problems "")
foreach(object IN LISTS OBJECTS)
  get_filename_component(name ${object} NAME)
  if(NOT name MATCHES "avx2|avx512")
    continue()
  endif()
  execute_process(COMMAND ${NM} --defined-only -C ${object}
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND problems "\n  ${NM} could not read ${object}")
    continue()
  endif()
  string(REPLACE "\n" ";" lines "${symbols}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f]* W (.*)$")
      string(APPEND problems "\n  ${name}: ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "weak functions in units compiled for an instruction set of their own:${problems}")
endif()
