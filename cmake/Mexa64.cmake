# The Linux modules for MATLAB: <word>_mex.mexa64 in build/glnxa64/, built
# from the run-time for MATLAB's ABI and linked against the standalone
# host's libmx, libmex and libmwblas, as they would link MATLAB's.
# tests/gateway/check_matlab_imports.cmake holds what each module imports
# against host/matlab_abi.txt.
set(TVP_MEXA64_DIR ${CMAKE_BINARY_DIR}/glnxa64)

# MATLAB loads its own, older libstdc++ first, so a module that needed a
# newer one would not load: libstdc++ and libgcc are linked into each
# module, hidden by its export list, and only the parts it uses are kept.
# The oldest C library among the systems MATLAB supports is 2.28: the
# names that this C library's headers, libstdc++ and libgcc bind to newer
# versions are wrapped (runtime/glibc_baseline.cpp), and the libraries that
# held the threading and dynamic-loading calls before the C library took
# them in are named, so that those calls resolve on such systems too.
set(TVP_MEXA64_LINK_OPTIONS -static-libstdc++ -static-libgcc LINKER:--gc-sections
    LINKER:--wrap=pthread_once LINKER:--wrap=__pthread_key_create LINKER:--wrap=hypot
    LINKER:--wrap=_dl_find_object
    LINKER:--push-state,--no-as-needed -l:libdl.so.2 -l:libpthread.so.0 LINKER:--pop-state)
add_library(tvp_glibc_baseline OBJECT ${PROJECT_SOURCE_DIR}/runtime/glibc_baseline.cpp)

# tvp_test_mexa64_modules(<test executable> <labels>)
#
# Runs the executable's tests, which load modules through
# testing_support::modulePath, a second time on the modules for MATLAB
# (tests named glnxa64.*). Those modules find the standalone host's
# libmwblas through the executable's run path, kept in the old form that
# also serves the libraries it loads: in its own scope, so that its dgemm_
# never meets the installed BLAS's dgemm_ of the standalone host's modules.
function(tvp_test_mexa64_modules executable labels)
  target_compile_definitions(${executable} PRIVATE TVP_MEXA64_DIR="${TVP_MEXA64_DIR}")
  target_link_options(${executable} PRIVATE LINKER:--disable-new-dtags)
  add_dependencies(${executable} libmwblas)
  get_property(modules GLOBAL PROPERTY TVP_MODULES)
  foreach(word IN LISTS modules)
    add_dependencies(${executable} ${word}_mex_matlab)
  endforeach()
  gtest_discover_tests(${executable} TEST_PREFIX glnxa64.
                       PROPERTIES ENVIRONMENT TVP_MATLAB_MODULES=1 LABELS "${labels}")
endfunction()
