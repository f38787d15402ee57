# The README's examples are real: its Octave block runs without an error,
# and the C++ and CMake blocks of docs/cpp.md are the example files the
# tests build and run. Every page the README links to exists, and every
# page of docs/ is linked from it.

# The first block fenced with `fence` after the line `heading` of `document`.
function(block_after document heading fence out)
  file(READ ${document} text)
  string(FIND "${text}" "${heading}\n" heading_start)
  if(heading_start LESS 0)
    message(FATAL_ERROR "${document} lacks '${heading}'")
  endif()
  string(SUBSTRING "${text}" ${heading_start} -1 rest)
  string(FIND "${rest}" "${fence}\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "${document} lacks a ${fence} block after '${heading}'")
  endif()
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "\n" first_newline)
  math(EXPR body_start "${first_newline} + 1")
  string(SUBSTRING "${rest}" ${body_start} -1 rest)
  string(FIND "${rest}" "```" body_end)
  string(SUBSTRING "${rest}" 0 ${body_end} body)
  set(${out} "${body}" PARENT_SCOPE)
endfunction()

set(cpp_heading "# Calling the kernels from C++")
block_after(${CPP_DOC} "${cpp_heading}" "```cpp" cpp_block)
file(READ ${CPP_EXAMPLE} cpp_file)
if(NOT cpp_block STREQUAL cpp_file)
  message(FATAL_ERROR "${CPP_DOC}'s C++ example differs from ${CPP_EXAMPLE}")
endif()
block_after(${CPP_DOC} "${cpp_heading}" "```cmake" cmake_block)
file(READ ${CMAKE_EXAMPLE} cmake_file)
if(NOT cmake_block STREQUAL cmake_file)
  message(FATAL_ERROR "${CPP_DOC}'s CMake example differs from ${CMAKE_EXAMPLE}")
endif()

# Links of the README: [text](path) or [text](path#anchor), relative ones.
file(READ ${README} readme)
get_filename_component(root ${README} DIRECTORY)
# (Brackets in list elements would keep CMake from splitting the list:
# the link's "](" is replaced first.)
string(REPLACE "](" "<link>" readme_links "${readme}")
string(REGEX MATCHALL "<link>[^):#]+" links "${readme_links}")
set(linked "")
foreach(link IN LISTS links)
  string(REPLACE "<link>" "" target "${link}")
  if(NOT EXISTS ${root}/${target})
    message(FATAL_ERROR "README links to ${target}, which does not exist")
  endif()
  list(APPEND linked ${target})
endforeach()
file(GLOB pages RELATIVE ${root} ${root}/docs/*.md)
foreach(page IN LISTS pages)
  list(FIND linked ${page} at)
  if(at LESS 0)
    message(FATAL_ERROR "README does not link to ${page}")
  endif()
endforeach()

if(OCTAVE_CLI)
  # The block as written, from a folder in which build/octave is this
  # build's module folder, as it is in a clone's root after make demo or
  # make build.
  block_after(${README} "## First call in Octave" "```octave" octave_block)
  set(clone_root ${WORK_DIR}/clone-root)
  file(REMOVE_RECURSE ${clone_root})
  file(MAKE_DIRECTORY ${clone_root}/build)
  file(CREATE_LINK ${OCTAVE_DIR} ${clone_root}/build/octave SYMBOLIC)
  file(WRITE ${clone_root}/readme_example.m "${octave_block}")
  execute_process(COMMAND ${OCTAVE_CLI} --no-gui --norc --no-history --quiet readme_example.m
                  WORKING_DIRECTORY ${clone_root}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  message(STATUS "${output}")
  if(NOT status EQUAL 0 OR NOT output MATCHES "3.2500 +3.1250"
     OR NOT output MATCHES "s = 1.5 must be a whole number: each period's weight row")
    message(FATAL_ERROR "README's Octave example failed (${status}):\n${output}\n${errors}")
  endif()
endif()
