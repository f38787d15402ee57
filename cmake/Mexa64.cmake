# The Linux modules for MATLAB: <word>_mex.mexa64 in build/glnxa64/, built
# from the run-time for MATLAB's ABI and linked against the standalone
# host's libmx, libmex and libmwblas, as they would link MATLAB's.
# tests/gateway/check_matlab_imports.cmake holds what each module imports
# against host/matlab_abi.txt.
set(TVP_MEXA64_DIR ${CMAKE_BINARY_DIR}/glnxa64)

# MATLAB loads its own, older libstdc++ first, so a module that needed a
# newer one would not load: libstdc++ and libgcc's helpers are linked into
# each module, hidden by its export list, and only the parts it uses are
# kept. The unwinder is not among them: the module takes the process's
# one libgcc_s.so.1 (part of every Linux system MATLAB runs on), whose
# names it needs (the unwinder's, a few arithmetic helpers) are versioned
# GCC_3.0 to GCC_4.2.0.
# An unwinder of the module's own sets up its register table on its own
# first throw only, so an error of the host's unwinding through the
# module's frames before that aborted the process; and two unwinders that
# handle one exception would have to agree on a layout private to each.
# The oldest C library among the systems MATLAB supports is 2.28: the
# flag libstdc++ reads from newer ones is the module's own
# (runtime/hosts/glibc_baseline.cpp), and the libraries that held the threading
# and dynamic-loading calls before the C library took them in are named,
# so that those calls resolve on such systems too.
set(TVP_MEXA64_LINK_OPTIONS -static-libstdc++ -shared-libgcc LINKER:--gc-sections
    LINKER:--push-state,--no-as-needed -l:libdl.so.2 -l:libpthread.so.0 LINKER:--pop-state)
add_library(tvp_glibc_baseline OBJECT ${PROJECT_SOURCE_DIR}/runtime/hosts/glibc_baseline.cpp)

# tvp_test_mexa64_modules(<test executable> <labels>)
#
# Runs the executable's tests, which load modules through
# testing_support::modulePath, a second time on the modules for MATLAB
# (tests named glnxa64.*), with the standalone host in MATLAB's failure
# mode (host/include/mexhost.h). Those modules find the standalone host's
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
                       PROPERTIES ENVIRONMENT TVP_MATLAB_MODULES=1
                                  ENVIRONMENT_MODIFICATION TVP_HOST_FAILURES=set:matlab
                                  LABELS "${labels}")
endfunction()
