# The Windows build: every module as a 64-bit DLL <word>_mex.mexw64 in
# build-mingw/windows/, exporting exactly its list (a definition file per
# module, see MexModule.cmake).
#
# By default the modules link the standalone host's DLLs (libmx.dll,
# libmex.dll, libmwblas.dll, built beside them) through their import
# libraries, and the tests run under Wine. With -DMATLAB_ROOT=<folder> they
# link a MATLAB installation's headers (extern/include) and mingw64 import
# libraries instead, with runtime/host_matlab.cpp as the host file; without
# MATLAB nothing of that build can run, so no test is built for it.
set(TVP_NATIVE_DIR ${CMAKE_BINARY_DIR}/windows)
set(TVP_MODULE_SUFFIX .mexw64)
if(TVP_MATLAB)
  if(NOT MATLAB_ROOT)
    message(FATAL_ERROR "TVP_MATLAB: name the installation with -DMATLAB_ROOT=<folder>")
  endif()
  set(TVP_HOSTS matlab)
  set(TVP_TESTS OFF)
  set(MATLAB_INCLUDE_DIR ${MATLAB_ROOT}/extern/include)
  set(matlab_library_dir ${MATLAB_ROOT}/extern/lib/win64/mingw64)
  foreach(library libmx libmex libmwblas)
    set(MATLAB_${library} ${matlab_library_dir}/${library}.lib)
    if(NOT EXISTS ${MATLAB_${library}})
      message(FATAL_ERROR "MATLAB_ROOT: ${MATLAB_${library}} not found")
    endif()
  endforeach()
  if(NOT EXISTS ${MATLAB_INCLUDE_DIR}/mex.h)
    message(FATAL_ERROR "MATLAB_ROOT: ${MATLAB_INCLUDE_DIR}/mex.h not found")
  endif()
  # The MEX API of the installation, for the run-time of the MATLAB host.
  add_library(matlab_mex_api INTERFACE)
  target_include_directories(matlab_mex_api SYSTEM INTERFACE ${MATLAB_INCLUDE_DIR})
  target_compile_definitions(matlab_mex_api INTERFACE MATLAB_MEX_FILE)
  target_link_libraries(matlab_mex_api INTERFACE ${MATLAB_libmx} ${MATLAB_libmex})
  set(blas_library ${MATLAB_libmwblas})
  message(STATUS "Windows modules against MATLAB at ${MATLAB_ROOT}")
else()
  set(blas_library libmwblas)  # the standalone host's stand-in, host/windows.cmake
endif()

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
  # Listing the tests needs Wine too: do it when CTest runs, not at build time.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
