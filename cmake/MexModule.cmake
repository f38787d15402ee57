# tvp_add_kernel_library(<name> <sources...>)
#
# A kernel family's library: host-independent code on the run-time's
# headers, linked into its modules and into the kernel tests.
function(tvp_add_kernel_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC tvp_runtime_headers)
  set_property(GLOBAL APPEND PROPERTY TVP_KERNEL_LIBRARIES ${name})
endfunction()

# tvp_add_mex_module(WORD <word> KERNEL <library> EXPORTS <names...> [BLAS])
#
# Builds module <word>_mex for every host: build/native/<word>_mex.so on
# the standalone host and, with Octave, build/octave/<word>_mex.mex with
# its help file beside it. A linker script keeps exactly the listed exports
# and emlrtMexFcnProperties, which every module has.
function(tvp_add_mex_module)
  cmake_parse_arguments(MOD "BLAS" "WORD;KERNEL" "EXPORTS" ${ARGN})
  set(name ${MOD_WORD}_mex)
  list(APPEND MOD_EXPORTS emlrtMexFcnProperties)  # every module describes itself
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  list(JOIN MOD_EXPORTS ";\n    " globals)
  file(WRITE ${script} "{\n  global:\n    ${globals};\n  local: *;\n};\n")
  set_property(GLOBAL PROPERTY TVP_EXPORTS_${MOD_WORD} ${MOD_EXPORTS})
  set_property(GLOBAL APPEND PROPERTY TVP_MODULES ${MOD_WORD})

  set(hosts native)
  if(TVP_OCTAVE)
    list(APPEND hosts octave)
  endif()
  foreach(host IN LISTS hosts)
    set(target ${name}_${host})
    add_library(${target} MODULE ${PROJECT_SOURCE_DIR}/gateway/${name}.cpp)
    target_link_libraries(${target} PRIVATE ${MOD_KERNEL} tvp_gateway_${host} tvp_runtime_${host})
    if(MOD_BLAS)
      target_link_libraries(${target} PRIVATE BLAS::BLAS)
    endif()
    target_link_options(${target} PRIVATE -Wl,--version-script=${script})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} PREFIX ""
                          LINK_DEPENDS ${script})
    if(host STREQUAL native)
      target_link_libraries(${target} PRIVATE mexhost)
      # Under the fuzzers, sanitizer and coverage hooks come from the
      # fuzzer that loads the module.
      if(NOT TVP_FUZZ)
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
      endif()
      set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TVP_NATIVE_DIR}
                            SUFFIX ".so" BUILD_RPATH "\$ORIGIN")
    else()
      # Octave itself provides the MEX API when it loads the module.
      set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TVP_OCTAVE_DIR}
                            SUFFIX ".mex")
      add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
                ${PROJECT_SOURCE_DIR}/matlab/${name}.m ${TVP_OCTAVE_DIR}/${name}.m)
    endif()
  endforeach()
endfunction()
