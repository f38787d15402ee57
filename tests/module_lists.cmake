# cmake -DSOURCE_DIR=<tree> -DWORD=<word> -DKERNEL_DIR=<folder> -P module_lists.cmake
#
# Fails, naming each list, where module <word> has not joined a list that
# the build cannot derive (docs/adding-a-module.md). KERNEL_DIR is the
# folder of the module's kernel library.
set(missing "")

# file(<path>) must exist.
function(expect_file what path)
  if(NOT EXISTS ${SOURCE_DIR}/${path})
    set(missing "${missing}\n  ${what}: ${path} does not exist" PARENT_SCOPE)
  endif()
endfunction()

# file(<path>) must match `pattern`.
function(expect_entry what path pattern)
  file(READ ${SOURCE_DIR}/${path} text)
  if(NOT text MATCHES "${pattern}")
    set(missing "${missing}\n  ${what}: ${path} has no entry matching ${pattern}" PARENT_SCOPE)
  endif()
endfunction()

# Some file of `glob` must match `pattern`.
function(expect_some what glob pattern)
  file(GLOB files ${SOURCE_DIR}/${glob})
  foreach(file IN LISTS files)
    file(READ ${file} text)
    if(text MATCHES "${pattern}")
      return()
    endif()
  endforeach()
  set(missing "${missing}\n  ${what}: no file ${glob} matches ${pattern}" PARENT_SCOPE)
endfunction()

file(RELATIVE_PATH kernel_folder ${SOURCE_DIR} ${KERNEL_DIR})
expect_file("kernel header" ${kernel_folder}/${WORD}.h)
expect_file("help file" matlab/help/${WORD}_mex.m)
expect_file("gateway file" gateway/${WORD}_mex.cpp)
# The gateway file, or a header of the gateway it includes, includes the
# table of the module's resolved functions.
if(EXISTS ${SOURCE_DIR}/gateway/${WORD}_mex.cpp)
  file(READ ${SOURCE_DIR}/gateway/${WORD}_mex.cpp gateway)
  string(REGEX MATCHALL "#include \"gateway/[a-z_]+\\.h\"" headers "${gateway}")
  foreach(line IN LISTS headers)
    string(REGEX REPLACE "#include \"(.*)\"" "\\1" header "${line}")
    file(READ ${SOURCE_DIR}/${header} text)
    string(APPEND gateway "${text}")
  endforeach()
  if(gateway MATCHES "#include \"(gateway/resolved_functions/[a-z_]+\\.inc)\"")
    expect_file("resolved-functions table" ${CMAKE_MATCH_1})
  else()
    set(missing "${missing}\n  resolved-functions table: gateway/${WORD}_mex.cpp includes none")
  endif()
endif()

expect_entry("reliability module table" tests/reliability/module_table.cpp "\"${WORD}\"")
expect_entry("Octave reliability modules" tests/reliability/octave/reliability_modules.m
             "'${WORD}'")
expect_entry("agreement cases" tests/agreement/cases.txt "\\| ${WORD} \\|")
expect_entry("properties-record test" tests/gateway/properties_record_test.cpp "\"${WORD}\"")
expect_entry("error-words test" tests/gateway/error_words_test.cpp "\"${WORD}\"")
expect_entry("help error-words test" tests/octave/test_help_error_words.m "'${WORD}'")
expect_entry("concurrency test's kernels (kKernels)" tests/reliability/concurrency_test.cpp
             "\\{\"${WORD}\", [0-9]")
expect_entry("whole-call benchmark" bench/octave/whole_calls.m "make_case\\('${WORD}_mex'")
expect_entry("package NEWS" package/NEWS "[^a-z_]${WORD}_mex ")
expect_some("kernel test" tests/kernels/*_test.cpp "#include \"${kernel_folder}/${WORD}\\.h\"")
expect_some("gateway test" tests/gateway/*_test.cpp "\"${WORD}\"")
expect_some("Octave test" tests/octave/test_*.m "[^a-z_]${WORD}_mex\\(")

if(missing)
  message(FATAL_ERROR "module ${WORD} is missing from:${missing}\n"
                      "docs/adding-a-module.md says what each entry holds.")
endif()
