# tvp_add_kernel_library(<name> <sources...>)
#
# A kernel family's library: host-independent code on the run-time's
# headers, linked into its modules and into the kernel tests.
function(tvp_add_kernel_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC tvp_runtime_headers)
  set_property(GLOBAL APPEND PROPERTY TVP_KERNEL_LIBRARIES ${name})
endfunction()

# tvp_add_mex_module(WORD <word> KERNEL <library> RECORDS <types...>
#                    [EXPORTS <names...>] [BLAS])
#
# Builds module <word>_mex for every host in TVP_HOSTS: the standalone
# host's build/native/<word>_mex.so (on Windows build-mingw/windows/
# <word>_mex.mexw64, the module for MATLAB), on Linux the module for MATLAB
# build/glnxa64/<word>_mex.mexa64 and, with Octave,
# build/octave/<word>_mex.mex with its help file beside it (the global
# property TVP_HELP_FILES lists the help sources, matlab/help/<word>_mex.m).
# The module exports exactly these names: mexFunction, <word>_initialize,
# <word>_terminate, <word>_atexit, the kernel <word>, emlrtMexFcnProperties
# (every module describes itself), emxEnsureCapacity and, for each element
# type of its records (RECORDS: real_T, creal_T, int32_T), emxInit_<type>
# and emxFree_<type>, with b_emxInit_<type> for real_T and creal_T, whose
# records come as columns and as matrices; EXPORTS adds any further name
# (the tree's own modules, whose records come one way only, list
# emxInit_real_T and emxFree_real_T there) and may not repeat one of these.
# A linker script keeps them on POSIX systems, a definition file lists them
# on Windows. The global property TVP_KERNEL_<word> names the module's
# kernel library, whose folder holds the kernel's header <word>.h.
function(tvp_add_mex_module)
  cmake_parse_arguments(MOD "BLAS" "WORD;KERNEL" "EXPORTS;RECORDS" ${ARGN})
  set(name ${MOD_WORD}_mex)
  set(exports mexFunction ${MOD_WORD}_initialize ${MOD_WORD}_terminate ${MOD_WORD}_atexit
      ${MOD_WORD} emlrtMexFcnProperties emxEnsureCapacity)
  foreach(type IN LISTS MOD_RECORDS)
    if(NOT type MATCHES "^(real_T|creal_T|int32_T)$")
      message(FATAL_ERROR "tvp_add_mex_module(WORD ${MOD_WORD}): RECORDS ${type} is none of "
                          "real_T, creal_T, int32_T (docs/adding-a-module.md)")
    endif()
    list(APPEND exports emxInit_${type} emxFree_${type})
    if(type STREQUAL real_T OR type STREQUAL creal_T)
      list(APPEND exports b_emxInit_${type})
    endif()
  endforeach()
  # A name the rule adds, repeated under EXPORTS, would hide a change of
  # the rule: say so instead of taking it twice.
  foreach(extra IN LISTS MOD_EXPORTS)
    if(extra IN_LIST exports)
      message(FATAL_ERROR "tvp_add_mex_module(WORD ${MOD_WORD}): EXPORTS repeats ${extra}, which "
                          "the rule adds itself; list under EXPORTS only the names the rule does "
                          "not add (docs/adding-a-module.md)")
    endif()
  endforeach()
  set(MOD_EXPORTS ${exports} ${MOD_EXPORTS})
  set_property(GLOBAL PROPERTY TVP_EXPORTS_${MOD_WORD} ${MOD_EXPORTS})
  set_property(GLOBAL PROPERTY TVP_KERNEL_${MOD_WORD} ${MOD_KERNEL})
  set_property(GLOBAL APPEND PROPERTY TVP_MODULES ${MOD_WORD})
  set_property(GLOBAL APPEND PROPERTY TVP_HELP_FILES ${PROJECT_SOURCE_DIR}/matlab/help/${name}.m)
  if(WIN32)
    set(exports_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    list(JOIN MOD_EXPORTS "\n    " names)
    file(WRITE ${exports_file} "LIBRARY ${name}${TVP_MODULE_SUFFIX}\nEXPORTS\n    ${names}\n")
  else()
    set(exports_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    list(JOIN MOD_EXPORTS ";\n    " globals)
    file(WRITE ${exports_file} "{\n  global:\n    ${globals};\n  local: *;\n};\n")
    # A module's own calls to the run-time operations it exports bind
    # inside it: hosts load modules into one global scope, and without
    # this a module loaded later would run the first module's copy.
    set(binding_option -Wl,-Bsymbolic)
  endif()

  foreach(host IN LISTS TVP_HOSTS)
    set(target ${name}_${host})
    add_library(${target} MODULE ${PROJECT_SOURCE_DIR}/gateway/${name}.cpp)
    target_link_libraries(${target} PRIVATE ${MOD_KERNEL} tvp_gateway_${host} tvp_runtime_${host})
    if(MOD_BLAS AND host STREQUAL octave)  # the other hosts' run-times bring their BLAS
      target_link_libraries(${target} PRIVATE BLAS::BLAS)
    endif()
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} PREFIX "")
    if(host STREQUAL octave)
      # Octave itself provides the MEX API when it loads the module.
      target_link_options(${target} PRIVATE -Wl,--version-script=${exports_file}
                          ${binding_option})
      set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TVP_OCTAVE_DIR}
                            SUFFIX ".mex" LINK_DEPENDS ${exports_file})
      # The help file beside the module, copied again whenever it changes.
      set(help_source ${PROJECT_SOURCE_DIR}/matlab/help/${name}.m)
      add_custom_command(OUTPUT ${TVP_OCTAVE_DIR}/${name}.m
        COMMAND ${CMAKE_COMMAND} -E copy ${help_source} ${TVP_OCTAVE_DIR}/${name}.m
        DEPENDS ${help_source})
      add_custom_target(${name}_help DEPENDS ${TVP_OCTAVE_DIR}/${name}.m)
      add_dependencies(${target} ${name}_help)
    elseif(WIN32)
      # A DLL links every import at build time: the host's libraries come
      # with the run-time, through import libraries.
      target_sources(${target} PRIVATE ${exports_file} ${PROJECT_SOURCE_DIR}/runtime/hosts/static_cxx_unload.cpp)
      set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TVP_NATIVE_DIR}
                            SUFFIX ${TVP_MODULE_SUFFIX})
    elseif(host STREQUAL matlab)
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:tvp_glibc_baseline>
                     ${PROJECT_SOURCE_DIR}/runtime/hosts/static_cxx_unload.cpp)
      target_link_options(${target} PRIVATE -Wl,--version-script=${exports_file}
                          ${binding_option} -Wl,--no-undefined ${TVP_MEXA64_LINK_OPTIONS})
      # No run path: under MATLAB its own libraries are found where MATLAB
      # keeps them, in the tests the standalone host's through the test
      # program's (cmake/Mexa64.cmake); no build path in a shipped file.
      set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TVP_MEXA64_DIR}
                            SUFFIX ".mexa64" LINK_DEPENDS ${exports_file} SKIP_BUILD_RPATH ON)
    else()
      target_link_libraries(${target} PRIVATE mexhost)
      # The soname lets a native caller that links the module by its path
      # record only its file name, found through the caller's run path.
      target_link_options(${target} PRIVATE -Wl,--version-script=${exports_file}
                          ${binding_option} -Wl,-soname,${name}${TVP_MODULE_SUFFIX})
      # Under the fuzzers, sanitizer and coverage hooks come from the
      # fuzzer that loads the module.
      if(NOT TVP_FUZZ)
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
      endif()
      set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TVP_NATIVE_DIR}
                            SUFFIX ${TVP_MODULE_SUFFIX} BUILD_RPATH "\$ORIGIN"
                            LINK_DEPENDS ${exports_file})
    endif()
  endforeach()
endfunction()
