# The README's examples are real: its C++ block is the example file the
# tests build and run, and its Octave block runs without an error.
file(READ ${README} readme)

# The first block fenced with `fence` after the line `heading`.
function(block_after heading fence out)
  string(FIND "${readme}" "${heading}\n" heading_start)
  if(heading_start LESS 0)
    message(FATAL_ERROR "README lacks '${heading}'")
  endif()
  string(SUBSTRING "${readme}" ${heading_start} -1 rest)
  string(FIND "${rest}" "${fence}\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "README lacks a ${fence} block after '${heading}'")
  endif()
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "\n" first_newline)
  math(EXPR body_start "${first_newline} + 1")
  string(SUBSTRING "${rest}" ${body_start} -1 rest)
  string(FIND "${rest}" "```" body_end)
  string(SUBSTRING "${rest}" 0 ${body_end} body)
  set(${out} "${body}" PARENT_SCOPE)
endfunction()

block_after("## Calling a kernel from C++" "```cpp" cpp_block)
file(READ ${CPP_EXAMPLE} cpp_file)
if(NOT cpp_block STREQUAL cpp_file)
  message(FATAL_ERROR "README's C++ example differs from ${CPP_EXAMPLE}")
endif()

if(OCTAVE_CLI)
  block_after("## Calling a module from Octave" "```octave" octave_block)
  string(REPLACE "addpath('build/octave')" "addpath('${OCTAVE_DIR}')" octave_block "${octave_block}")
  file(WRITE ${WORK_DIR}/readme_example.m "${octave_block}")
  execute_process(COMMAND ${OCTAVE_CLI} --no-gui --norc --no-history --quiet ${WORK_DIR}/readme_example.m
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  message(STATUS "${output}")
  if(NOT status EQUAL 0 OR NOT output MATCHES "3.2500 +3.1250"
     OR NOT output MATCHES "s = 1.5 must be a whole number: each period's weight row")
    message(FATAL_ERROR "README's Octave example failed (${status}):\n${output}\n${errors}")
  endif()
endif()
