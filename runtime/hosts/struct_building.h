// Building the struct, cell and text arrays of a module's properties record.
#pragma once

#include "runtime/hosts/host_mex.h"
#include "runtime/types.h"

mxArray* emlrtCreateString(const char* text);
mxArray* emlrtCreateNumericMatrix(int32_T rows, int32_T columns, mxClassID classId,
                                  mxComplexity complexity);
mxArray* emlrtCreateCellMatrix(int32_T rows, int32_T columns);
mxArray* emlrtCreateStructMatrix(int32_T rows, int32_T columns, int32_T fieldCount,
                                 const char** fieldNames);
// Stores `value` in field `fieldName` of element `index`, adding the field
// to the array the first time it is named.
void emlrtAddField(mxArray* structArray, mxArray* value, const char* fieldName, int32_T index);
// Finishes a struct array built with emlrtAddField; nothing is left to do
// for the hosts here.
void emlrtNameCapturePostProcessR2013b(const mxArray** structArray);
