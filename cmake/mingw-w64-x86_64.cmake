# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread
# model: g++-mingw-w64-x86-64-posix). Every binary links the compiler's
# run-time libraries statically, so a module needs no libstdc++, libgcc or
# winpthread DLL, only the system's and the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TVP_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TVP_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TVP_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TVP_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${TVP_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${TVP_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-static")
endforeach()
