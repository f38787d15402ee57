// Source paths held by the site records. Library functions carry the path
// of their toolbox file; each kernel carries the path of its entry-point
// source file. Every library path the kernels name stands here once.
#pragma once

#define TOOLBOX_FILE(relative) "C:\\Program Files\\MATLAB\\R2015a\\toolbox\\" relative
#define ENTRY_POINT_FILE(word) "C:\\tvp\\models\\" word ".m"

#define EML_FILE(name) TOOLBOX_FILE("eml\\lib\\matlab\\eml\\" name ".m")
#define LAPACK_FILE(name) TOOLBOX_FILE("eml\\lib\\matlab\\eml\\lapack\\" name ".m")
#define MATLAB_LAPACK_FILE(name) \
  TOOLBOX_FILE("eml\\lib\\matlab\\eml\\lapack\\matlab\\" name ".m")

#define ERROR_FILE EML_FILE("eml_error")
#define WARNING_FILE EML_FILE("eml_warning")
#define MIN_OR_MAX_FILE EML_FILE("eml_min_or_max")
#define SIZE_ARG_FILE EML_FILE("eml_assert_valid_size_arg")
#define FORLOOP_OVERFLOW_FILE EML_FILE("eml_int_forloop_overflow_check")
#define EML_XGEMM_FILE TOOLBOX_FILE("eml\\lib\\matlab\\eml\\blas\\eml_xgemm.m")
#define XGEMM_FILE TOOLBOX_FILE("coder\\coder\\+coder\\+internal\\+blas\\xgemm.p")

#define EYE_FILE TOOLBOX_FILE("eml\\lib\\matlab\\elmat\\eye.m")
#define MTIMES_HELPER_FILE TOOLBOX_FILE("eml\\lib\\matlab\\ops\\eml_mtimes_helper.m")
#define RDIVIDE_FILE TOOLBOX_FILE("eml\\lib\\matlab\\ops\\rdivide.m")
#define ROOTS_FILE TOOLBOX_FILE("eml\\lib\\matlab\\polyfun\\roots.m")
#define EIG_FILE TOOLBOX_FILE("eml\\lib\\matlab\\matfun\\eig.m")
#define MAX_FILE TOOLBOX_FILE("eml\\lib\\matlab\\datafun\\max.m")
#define SUM_FILE TOOLBOX_FILE("eml\\lib\\matlab\\datafun\\sum.m")
#define SUMPROD_FILE TOOLBOX_FILE("eml\\lib\\matlab\\datafun\\private\\sumprod.m")
#define COMBINE_FILE TOOLBOX_FILE("eml\\lib\\matlab\\datafun\\private\\combine_vector_elements.m")
