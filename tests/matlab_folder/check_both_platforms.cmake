# The MATLAB folder as make matlab writes it, with the Windows build's
# modules beside the Linux ones, checked as check_folder.cmake checks it.
# Skipped (the output says so) where the Windows modules are not built.
#   cmake <folder arguments> -DPLATFORMS=win64,glnxa64 -DWIN64_MODULE=<one .mexw64>
#         -DOUTPUT_DIR=<dir> -DFOLDER_SCRIPT=<make_folder.cmake>
#         -DCHECK_SCRIPT=<check_folder.cmake> -P check_both_platforms.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS ${WIN64_MODULE})
  message(STATUS "Skipped: no Windows build (${WIN64_MODULE})")
  return()
endif()
include(${FOLDER_SCRIPT})
set(FOLDER ${OUTPUT_DIR}/tvlag-matlab)
set(SUFFIXES .mexa64 .mexw64)
include(${CHECK_SCRIPT})
