# The standalone host for Windows, as the DLLs a module imports from under
# MATLAB: the arrays, memory and interrupt state (with their test hooks) in
# libmx.dll, the gateway calls (with the error, warning and call hooks) in
# libmex.dll, and dgemm in libmwblas.dll. A module links them through their
# import libraries, as it would link a MATLAB installation's.
foreach(part mx mex)
  add_library(lib${part} SHARED ${${part}_sources})
  string(TOUPPER ${part} upper)
  target_compile_definitions(lib${part} PRIVATE MEXHOST_BUILDING_LIB${upper})
  target_include_directories(lib${part} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  set_target_properties(lib${part} PROPERTIES PREFIX "" IMPORT_PREFIX ""
                        RUNTIME_OUTPUT_DIRECTORY ${TVP_NATIVE_DIR})
endforeach()
target_link_libraries(libmex PRIVATE libmx)

add_library(mexhost INTERFACE)
target_link_libraries(mexhost INTERFACE libmx libmex)

# The test stand-in for the host's BLAS: the reference dgemm with 64-bit
# integers, exported under its C name.
add_library(libmwblas SHARED libmwblas.cpp libmwblas.def)
target_link_libraries(libmwblas PRIVATE tvp_reference_dgemm)
set_target_properties(libmwblas PROPERTIES PREFIX "" IMPORT_PREFIX ""
                      RUNTIME_OUTPUT_DIRECTORY ${TVP_NATIVE_DIR})
