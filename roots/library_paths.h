// Source paths of the library functions whose sites the root-modulus
// routines name in their call frames and error reports.
#pragma once

#include "runtime/toolbox_paths.h"

#define ROOTS_FILE TOOLBOX_FILE("eml\\lib\\matlab\\polyfun\\roots.m")
#define EIG_FILE TOOLBOX_FILE("eml\\lib\\matlab\\matfun\\eig.m")
#define MAX_FILE TOOLBOX_FILE("eml\\lib\\matlab\\datafun\\max.m")
#define MIN_OR_MAX_FILE TOOLBOX_FILE("eml\\lib\\matlab\\eml\\eml_min_or_max.m")
#define ERROR_FILE TOOLBOX_FILE("eml\\lib\\matlab\\eml\\eml_error.m")
#define WARNING_FILE TOOLBOX_FILE("eml\\lib\\matlab\\eml\\eml_warning.m")
#define RDIVIDE_FILE TOOLBOX_FILE("eml\\lib\\matlab\\ops\\rdivide.m")
#define LAPACK_FILE(name) TOOLBOX_FILE("eml\\lib\\matlab\\eml\\lapack\\" name ".m")
#define MATLAB_LAPACK_FILE(name) \
  TOOLBOX_FILE("eml\\lib\\matlab\\eml\\lapack\\matlab\\" name ".m")
