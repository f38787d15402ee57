// The struct, cell and text arrays of a module's properties record, built
// with the host's own calls.
#include "runtime/hosts/struct_building.h"

mxArray* emlrtCreateString(const char* text) { return mxCreateString(text); }

mxArray* emlrtCreateNumericMatrix(int32_T rows, int32_T columns, mxClassID classId,
                                  mxComplexity complexity) {
  return mxCreateNumericMatrix(mwSize(rows), mwSize(columns), classId, complexity);
}

mxArray* emlrtCreateCellMatrix(int32_T rows, int32_T columns) {
  return mxCreateCellMatrix(mwSize(rows), mwSize(columns));
}

mxArray* emlrtCreateStructMatrix(int32_T rows, int32_T columns, int32_T fieldCount,
                                 const char** fieldNames) {
  return mxCreateStructMatrix(mwSize(rows), mwSize(columns), fieldCount, fieldNames);
}

void emlrtAddField(mxArray* structArray, mxArray* value, const char* fieldName, int32_T index) {
  int field = mxGetFieldNumber(structArray, fieldName);
  if (field < 0) field = mxAddField(structArray, fieldName);
  mxSetFieldByNumber(structArray, mwIndex(index), field, value);
}

void emlrtNameCapturePostProcessR2013b(const mxArray** structArray) { (void)structArray; }
