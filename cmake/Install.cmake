# `cmake --install`: what a C++ caller needs, under the prefix:
#   lib/tvlag/<word>_mex.so, libmx.so,         the standalone host's modules
#     libmex.so, libut.so                      and the host they run on
#   lib/tvlag/octave/<word>_mex.mex, .m        the Octave modules and help
#   include/tvlag/runtime/, coefficients/, ... the native headers
#   lib/cmake/tvlag/                           find_package(tvlag): one
#                                              imported target per module,
#                                              tvlag::<word>_mex
# A module finds the host's libraries beside it through its $ORIGIN run
# path, and so do they each other.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(TVLAG_LIBRARY_DIR ${CMAKE_INSTALL_LIBDIR}/tvlag)

get_property(words GLOBAL PROPERTY TVP_MODULES)
foreach(part mx mex ut)
  set_target_properties(lib${part} PROPERTIES INSTALL_RPATH "\$ORIGIN")
  install(TARGETS lib${part} LIBRARY DESTINATION ${TVLAG_LIBRARY_DIR})
endforeach()
foreach(word IN LISTS words)
  set_target_properties(${word}_mex_native PROPERTIES INSTALL_RPATH "\$ORIGIN")
  install(TARGETS ${word}_mex_native LIBRARY DESTINATION ${TVLAG_LIBRARY_DIR})
  if(TVP_OCTAVE)
    install(TARGETS ${word}_mex_octave LIBRARY DESTINATION ${TVLAG_LIBRARY_DIR}/octave)
  endif()
endforeach()
if(TVP_OCTAVE)
  get_property(help_files GLOBAL PROPERTY TVP_HELP_FILES)
  install(FILES ${help_files} DESTINATION ${TVLAG_LIBRARY_DIR}/octave)
endif()

# The native API and the kernels' declarations, in the tree's own layout so
# that "runtime/native_api.h" and "coefficients/tilmar.h" name them: each
# module's kernel header <word>.h in its kernel library's folder (the test
# module_lists.<word> fails where there is none).
set(native_headers
    runtime/native_api.h runtime/errors/call_frame.h runtime/storage/dyn_array.h runtime/errors/runtime_error.h
    runtime/export.h runtime/types.h)
foreach(word IN LISTS words)
  get_property(kernel GLOBAL PROPERTY TVP_KERNEL_${word})
  get_target_property(kernel_dir ${kernel} SOURCE_DIR)
  file(RELATIVE_PATH kernel_folder ${PROJECT_SOURCE_DIR} ${kernel_dir})
  if(EXISTS ${kernel_dir}/${word}.h)
    list(APPEND native_headers ${kernel_folder}/${word}.h)
  endif()
endforeach()
foreach(header IN LISTS native_headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tvlag/${folder})
endforeach()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/tvlag)
set(TVLAG_WORDS ${words})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/tvlagConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/tvlagConfig.cmake INSTALL_DESTINATION ${config_dir}
  PATH_VARS TVLAG_LIBRARY_DIR CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/tvlagConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tvlagConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/tvlagConfigVersion.cmake
        DESTINATION ${config_dir})
