# expect_exports(<module> <entries> <prefix>): the names that stand after
# the regular expression `prefix` in the list `entries`, one an entry, must
# be the list EXPECTED, in any order.
function(expect_exports module entries prefix)
  set(actual "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "${prefix}" "" name "${entry}")
    list(APPEND actual ${name})
  endforeach()
  set(expected ${EXPECTED})
  list(SORT expected)
  list(SORT actual)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${module} exports\n  ${actual}\nexpected\n  ${expected}")
  endif()
endfunction()
