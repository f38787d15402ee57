# The Windows build: every module as a 64-bit DLL <word>_mex.mexw64 in
# build-mingw/windows/, exporting exactly its list (a definition file per
# module, see MexModule.cmake). The modules link the standalone host's DLLs
# (libmx.dll, libmex.dll, libmwblas.dll, built beside them), which export
# the names a MATLAB installation's do, through their import libraries, and
# the tests run under Wine: the files tested are the files for MATLAB.
set(TVP_NATIVE_DIR ${CMAKE_BINARY_DIR}/windows)
set(TVP_MODULE_SUFFIX .mexw64)
set(blas_library libmwblas)

# The BLAS a module or kernel links: the host's libmwblas, which exports
# dgemm with 64-bit integers.
add_library(BLAS::BLAS INTERFACE IMPORTED GLOBAL)
set_property(TARGET BLAS::BLAS PROPERTY INTERFACE_LINK_LIBRARIES ${blas_library})

if(TVP_TESTS)
  # Test programs run under Wine, and find the host's DLLs on its search
  # path (drive Z: is the root of the file system in every Wine prefix).
  # The prefix and the wine server are the caller's: tests/wine_ctest.sh
  # starts them before CTest and stops them after.
  find_program(WINE wine REQUIRED)
  string(REPLACE "/" "\\" windows_native_dir "Z:${TVP_NATIVE_DIR}")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env WINEDEBUG=-all "WINEPATH=${windows_native_dir}" ${WINE})
  # The modules built here are MATLAB's: the tests that load them run the
  # standalone host in MATLAB's failure mode (host/include/mexhost.h).
  set(TVP_MODULE_TEST_PROPERTIES ENVIRONMENT TVP_HOST_FAILURES=matlab)
  # Listing the tests needs Wine too: do it when CTest runs, not at build time.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
