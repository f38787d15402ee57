# The package's src/ builds the Octave modules without CMake, with the
# installing Octave's mkoctfile: tvp_write_octave_build_lists writes what
# its Makefile needs from this build, so that a module joins the package
# as soon as the build has it. For every compiled group (the module
# targets, the static and object libraries they link) its sources and
# compile options; for every module the archives it links, in link order,
# and the libraries of the host it needs. Included by package/CMakeLists.txt
# once every module's target exists.

# A target's property as a list, empty where it is not set.
function(tvp_package_property target property list_var)
  get_target_property(value ${target} ${property})
  if(NOT value)
    set(value "")
  endif()
  set(${list_var} "${value}" PARENT_SCOPE)
endfunction()

# The compile options and definitions of <target> as compiler flags. The
# warnings stay on, but not as errors: a user's compiler may warn where
# ours does not, and the package must still install.
function(tvp_package_flags target flags_var)
  tvp_package_property(${target} COMPILE_OPTIONS options)
  tvp_package_property(${target} COMPILE_DEFINITIONS definitions)
  set(flags "")
  foreach(option IN LISTS options)
    if(option MATCHES "^\\$<")
      message(FATAL_ERROR "${target}: the package's Makefile cannot take the compile option ${option}")
    endif()
    if(NOT option STREQUAL "-Werror")
      list(APPEND flags ${option})
    endif()
  endforeach()
  list(TRANSFORM definitions PREPEND -D)
  list(APPEND flags ${definitions})
  list(JOIN flags " " text)
  set(${flags_var} "${text}" PARENT_SCOPE)
endfunction()

# Records the compiled group <target> once: its .cpp sources relative to
# the source tree, the object libraries whose objects it carries, and its
# flags.
function(tvp_package_group target)
  get_property(groups GLOBAL PROPERTY TVP_PACKAGE_GROUPS)
  if(target IN_LIST groups)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY TVP_PACKAGE_GROUPS ${target})
  tvp_package_property(${target} SOURCES sources)
  get_target_property(folder ${target} SOURCE_DIR)
  set(files "")
  set(carried "")
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<TARGET_OBJECTS:([^>]+)>$")
      list(APPEND carried ${CMAKE_MATCH_1})
      tvp_package_group(${CMAKE_MATCH_1})
    elseif(source MATCHES "^\\$<")
      message(FATAL_ERROR "${target}: the package's Makefile cannot take the source ${source}")
    elseif(source MATCHES "\\.cpp$")
      if(NOT IS_ABSOLUTE ${source})
        set(source ${folder}/${source})
      endif()
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
      list(APPEND files ${relative})
      set_property(GLOBAL APPEND PROPERTY TVP_PACKAGE_SOURCES ${relative})
    endif()
  endforeach()
  tvp_package_flags(${target} flags)
  list(JOIN files " " file_text)
  list(JOIN carried " " carried_text)
  set_property(GLOBAL APPEND_STRING PROPERTY TVP_PACKAGE_MAKE_LISTS
    "${target}_SOURCES := ${file_text}\n${target}_CARRIES := ${carried_text}\n${target}_FLAGS := ${flags}\n")
endfunction()

# Visits <target> and what it links, depth first: every static library
# joins the property TVP_PACKAGE_LINKED after all it links, so that its
# reverse is a link order; the host's BLAS joins TVP_PACKAGE_HOST_LIBRARIES.
function(tvp_package_visit target)
  get_property(seen GLOBAL PROPERTY TVP_PACKAGE_SEEN)
  if(target IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY TVP_PACKAGE_SEEN ${target})
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    if(NOT target STREQUAL "BLAS::BLAS")
      message(FATAL_ERROR "the package's Makefile cannot link ${target}")
    endif()
    set_property(GLOBAL APPEND PROPERTY TVP_PACKAGE_HOST_LIBRARIES "$(BLAS_LIBS)")
    return()
  endif()
  if(type STREQUAL "INTERFACE_LIBRARY")
    tvp_package_property(${target} INTERFACE_LINK_LIBRARIES linked)
  else()
    tvp_package_property(${target} LINK_LIBRARIES linked)
    tvp_package_group(${target})
  endif()
  # Entries "::@..." only mark the folder a target_link_libraries call came from.
  list(FILTER linked EXCLUDE REGEX "^::@")
  # Visited last to first, so that the reverse keeps the order in which a
  # target lists its libraries wherever no dependency says otherwise (a
  # kernel library names only the run-time's headers, yet links before it).
  list(REVERSE linked)
  foreach(library IN LISTS linked)
    if(NOT TARGET ${library})
      message(FATAL_ERROR "${target}: the package's Makefile cannot link ${library}")
    endif()
    tvp_package_visit(${library})
  endforeach()
  if(type STREQUAL "STATIC_LIBRARY")
    set_property(GLOBAL APPEND PROPERTY TVP_PACKAGE_LINKED ${target})
  endif()
endfunction()

# tvp_write_octave_build_lists(<makefile-part> <sources-file> <words...>):
# the Makefile's lists for the Octave modules of <words>, and every source
# file they compile, one to a line, for the packing script.
function(tvp_write_octave_build_lists make_file sources_file)
  set_property(GLOBAL PROPERTY TVP_PACKAGE_GROUPS "")
  set_property(GLOBAL PROPERTY TVP_PACKAGE_SOURCES "")
  set_property(GLOBAL PROPERTY TVP_PACKAGE_MAKE_LISTS "")
  set(module_text "")
  set(archives "")
  foreach(word IN LISTS ARGN)
    set(target ${word}_mex_octave)
    set_property(GLOBAL PROPERTY TVP_PACKAGE_SEEN "")
    set_property(GLOBAL PROPERTY TVP_PACKAGE_LINKED "")
    set_property(GLOBAL PROPERTY TVP_PACKAGE_HOST_LIBRARIES "")
    tvp_package_visit(${target})
    get_property(linked GLOBAL PROPERTY TVP_PACKAGE_LINKED)
    get_property(host_libraries GLOBAL PROPERTY TVP_PACKAGE_HOST_LIBRARIES)
    list(REVERSE linked)
    list(APPEND archives ${linked})
    get_property(exports GLOBAL PROPERTY TVP_EXPORTS_${word})
    list(JOIN linked " " linked_text)
    list(JOIN host_libraries " " host_text)
    list(JOIN exports " " export_text)
    string(APPEND module_text "${word}_GROUP := ${target}\n${word}_LINKS := ${linked_text}\n"
                              "${word}_HOST_LIBRARIES = ${host_text}\n${word}_EXPORTS := ${export_text}\n")
  endforeach()
  list(REMOVE_DUPLICATES archives)
  get_property(groups GLOBAL PROPERTY TVP_PACKAGE_GROUPS)
  get_property(group_text GLOBAL PROPERTY TVP_PACKAGE_MAKE_LISTS)
  get_property(sources GLOBAL PROPERTY TVP_PACKAGE_SOURCES)
  list(REMOVE_DUPLICATES sources)
  list(JOIN ARGN " " word_text)
  list(JOIN groups " " groups_text)
  list(JOIN archives " " archive_text)
  # The build's optimisation, without debug information: the package's
  # modules are stripped.
  string(REGEX REPLACE "(^| )-g[^ ]*" "" build_flags "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
  string(STRIP "${build_flags}" build_flags)
  file(WRITE ${make_file}
    "# The modules and what they are built from, written by the project's build.\n"
    "MODULES := ${word_text}\nGROUPS := ${groups_text}\nARCHIVES := ${archive_text}\n"
    "BUILD_FLAGS := ${build_flags}\n${group_text}${module_text}")
  list(JOIN sources "\n" source_text)
  file(WRITE ${sources_file} "${source_text}\n")
endfunction()
