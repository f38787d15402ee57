cmake_minimum_required(VERSION 3.25)
# Checks a Windows module with objdump -p: a 64-bit (PE32+) DLL whose
# export table holds exactly its list and whose imports come only from the
# allowed DLLs (the system's and the host's).
execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${MODULE}")
endif()

if(NOT headers MATCHES "\nMagic[ \t]+020b[ \t]+\\(PE32\\+\\)")
  message(FATAL_ERROR "${MODULE} is not a PE32+ image")
endif()
if(NOT headers MATCHES "\nCharacteristics [^\n]*\n([ \t][^\n]*\n)*[ \t]+DLL\n")
  message(FATAL_ERROR "${MODULE} is not a DLL")
endif()

# Exports: the names of the "[Ordinal/Name Pointer] Table", one a line
# after the ordinal in brackets, up to the table's end.
string(REGEX MATCH "Ordinal/Name Pointer. Table\n([ \t]+.[ 0-9]+. [^\n]+\n)*" table
       "${headers}")
string(REGEX MATCHALL "\n[ \t]+.[ 0-9]+. [^\n]+" entries "${table}")
include(${CMAKE_CURRENT_LIST_DIR}/expect_exports.cmake)
expect_exports(${MODULE} "${entries}" "^\n[ \t]+.[ 0-9]+. ")

string(REGEX MATCHALL "\n[ \t]+DLL Name: [^\n]+" imports "${headers}")
set(libraries "")
foreach(import IN LISTS imports)
  string(REGEX REPLACE "^\n[ \t]+DLL Name: " "" library "${import}")
  list(APPEND libraries ${library})
  if(NOT library IN_LIST ALLOWED_IMPORTS)
    message(FATAL_ERROR "${MODULE} imports from ${library}; allowed: ${ALLOWED_IMPORTS}")
  endif()
endforeach()
if(NOT libraries)
  message(FATAL_ERROR "${MODULE}: no import table found")
endif()
message(STATUS "${MODULE}: PE32+ DLL, exports as listed, imports from ${libraries}")
