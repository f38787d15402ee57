# tvp_release_date(<news-file> <version> <date-var>): the release's date,
# YYYY-MM-DD, from the first line of the NEWS file, "... tvlag <version>
# (YYYY-MM-DD):". The package's description and the MATLAB folder's
# Contents.m carry it: what a user installs is dated by its release, not by
# the day it was built.
function(tvp_release_date news version date_var)
  file(STRINGS ${news} title LIMIT_COUNT 1)
  if(NOT title MATCHES "tvlag ${version} \\(([0-9]+-[0-9]+-[0-9]+)\\)")
    message(FATAL_ERROR "${news} must start with the changes of tvlag ${version} and the "
                        "release's date, '... tvlag ${version} (YYYY-MM-DD):'")
  endif()
  set(${date_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
