# cmake -DSOURCE_DIR=<tree> -P source_layout.cmake
#
# Fails, naming each offending include or file, where the sources break
# the layout docs/layout.md describes:
# - the run-time's rooms include only downward, in the order
#     types.h, export.h < math < errors < hosts < storage < checks < native_api.h
#   (a room may include itself and anything below it; math stands apart
#   from the others and needs only types.h);
# - the two eigenvalue families include nothing of each other;
# - no two sources of the tree share a file name.
set(problems "")

# The rank of a run-time file, given as its path below runtime/.
function(runtime_rank path out)
  if(path MATCHES "^(types|export)\\.h$")
    set(rank 0)
  elseif(path MATCHES "^math/")
    set(rank 1)
  elseif(path MATCHES "^errors/")
    set(rank 2)
  elseif(path MATCHES "^hosts/")
    set(rank 3)
  elseif(path MATCHES "^storage/")
    set(rank 4)
  elseif(path MATCHES "^checks/")
    set(rank 5)
  elseif(path STREQUAL "native_api.h")
    set(rank 6)
  else()
    set(rank -1)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# The quoted includes of `file`, as written.
function(quoted_includes file out)
  file(STRINGS ${file} lines REGEX "^#include \"")
  set(includes "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    list(APPEND includes ${included})
  endforeach()
  set(${out} ${includes} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE runtime_files RELATIVE ${SOURCE_DIR}/runtime
     ${SOURCE_DIR}/runtime/*.cpp ${SOURCE_DIR}/runtime/*.h)
foreach(path IN LISTS runtime_files)
  runtime_rank(${path} rank)
  if(rank EQUAL -1)
    string(APPEND problems "\n  runtime/${path} is in no room of the order above")
    continue()
  endif()
  quoted_includes(${SOURCE_DIR}/runtime/${path} includes)
  foreach(included IN LISTS includes)
    if(NOT included MATCHES "^runtime/(.*)$")
      continue()
    endif()
    runtime_rank(${CMAKE_MATCH_1} included_rank)
    if(included_rank GREATER rank)
      string(APPEND problems "\n  runtime/${path} includes ${included}, a room above its own")
    endif()
  endforeach()
endforeach()

foreach(pair "qz;hessenberg_qr" "hessenberg_qr;qz")
  list(GET pair 0 family)
  list(GET pair 1 other)
  file(GLOB family_files ${SOURCE_DIR}/eigenvalues/${family}/*)
  foreach(file IN LISTS family_files)
    quoted_includes(${file} includes)
    foreach(included IN LISTS includes)
      if(included MATCHES "^eigenvalues/${other}/")
        file(RELATIVE_PATH path ${SOURCE_DIR} ${file})
        string(APPEND problems "\n  ${path} includes ${included} of the other eigenvalue family")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every source below the tree's folders, build trees left out.
file(GLOB top_entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(names "")
foreach(entry IN LISTS top_entries)
  if(entry MATCHES "^(build|\\.)" OR NOT IS_DIRECTORY ${SOURCE_DIR}/${entry})
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${entry}/*.cpp
       ${SOURCE_DIR}/${entry}/*.h)
  foreach(path IN LISTS sources)
    get_filename_component(name ${path} NAME)
    string(MAKE_C_IDENTIFIER "${name}" key)
    if(DEFINED first_${key})
      string(APPEND problems "\n  ${path} shares its name with ${first_${key}}")
    else()
      set(first_${key} ${path})
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "the sources break the layout of docs/layout.md:${problems}")
endif()
