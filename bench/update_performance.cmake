# Rewrites the measured part of docs/performance.md: the lines between the
# two bench markers become a line naming the machine and the given
# Markdown tables. With SECTION=<name> the markers are those of that
# section, "<!-- make bench <name>: begin -->" and its end, and the rest
# of the file stays as it is.
#
#   cmake -DDOC=<file> [-DSECTION=<name>] -DTABLES="<table.md>;..." -P update_performance.cmake
if(DEFINED SECTION)
  set(begin_marker "<!-- make bench ${SECTION}: begin -->")
  set(end_marker "<!-- make bench ${SECTION}: end -->")
else()
  set(begin_marker "<!-- make bench: begin -->")
  set(end_marker "<!-- make bench: end -->")
endif()

file(READ ${DOC} text)
string(FIND "${text}" "${begin_marker}" begin)
string(FIND "${text}" "${end_marker}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${DOC} has no section between '${begin_marker}' and '${end_marker}'")
endif()

string(TIMESTAMP today "%Y-%m-%d")
cmake_host_system_information(RESULT cpu QUERY PROCESSOR_DESCRIPTION)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND readlink -f /usr/lib/x86_64-linux-gnu/libblas.so.3
                OUTPUT_VARIABLE blas OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(measured "Measured by `make bench` on ${today}: ${cpu}, ${cores} logical cores")
if(blas)
  string(APPEND measured "; BLAS and LAPACK from `${blas}`")
endif()
string(APPEND measured ".\n")
foreach(table IN LISTS TABLES)
  file(READ ${table} part)
  string(APPEND measured "${part}")
endforeach()

string(LENGTH "${begin_marker}" marker_length)
math(EXPR head_length "${begin} + ${marker_length}")
string(SUBSTRING "${text}" 0 ${head_length} head)
string(SUBSTRING "${text}" ${end} -1 tail)
file(WRITE ${DOC} "${head}\n${measured}\n${tail}")
message(STATUS "Rewrote the performance section of ${DOC}")
