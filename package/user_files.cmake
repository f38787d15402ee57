# The files that the Octave package and the MATLAB folder put beside the
# modules, in TVP_USER_FILES: each module's help text (help reads the .m
# file of a MEX file's name), the demos with their samplers and helpers,
# the data they read, and the example of many chains at once. New files of
# matlab/ and data/ join at the next build.
get_property(TVP_USER_FILES GLOBAL PROPERTY TVP_HELP_FILES)
file(GLOB demo_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/matlab/*.m)
file(GLOB data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.csv)
list(APPEND TVP_USER_FILES ${demo_files} ${data_files} ${PROJECT_SOURCE_DIR}/examples/chains.m)
