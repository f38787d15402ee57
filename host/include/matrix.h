/* The array part of the MEX API, as implemented by the standalone host.
   Only what this project's modules, tests and drivers use is declared. */
#ifndef MEXHOST_MATRIX_H
#define MEXHOST_MATRIX_H

#include <stddef.h>
#include <stdbool.h>
#include <stdint.h>

#if defined(_WIN32)
#define MEXHOST_API __declspec(dllimport)
#else
#define MEXHOST_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct mxArray_tag mxArray;
typedef size_t mwSize;
typedef size_t mwIndex;
typedef ptrdiff_t mwSignedIndex;
typedef char16_t mxChar;
typedef bool mxLogical;

typedef enum {
  mxUNKNOWN_CLASS = 0,
  mxCELL_CLASS = 1,
  mxSTRUCT_CLASS = 2,
  mxLOGICAL_CLASS = 3,
  mxCHAR_CLASS = 4,
  mxVOID_CLASS = 5,
  mxDOUBLE_CLASS = 6,
  mxSINGLE_CLASS = 7,
  mxINT8_CLASS = 8,
  mxUINT8_CLASS = 9,
  mxINT16_CLASS = 10,
  mxUINT16_CLASS = 11,
  mxINT32_CLASS = 12,
  mxUINT32_CLASS = 13,
  mxINT64_CLASS = 14,
  mxUINT64_CLASS = 15,
  mxFUNCTION_CLASS = 16
} mxClassID;

typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;

MEXHOST_API void* mxMalloc(size_t bytes);
MEXHOST_API void* mxCalloc(size_t count, size_t elementSize);
MEXHOST_API void mxFree(void* storage);

MEXHOST_API double mxGetNaN(void);
MEXHOST_API double mxGetInf(void);

MEXHOST_API mxArray* mxCreateDoubleScalar(double value);
MEXHOST_API mxArray* mxCreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity);
MEXHOST_API mxArray* mxCreateNumericMatrix(mwSize rows, mwSize columns, mxClassID classId,
                                           mxComplexity complexity);
MEXHOST_API mxArray* mxCreateNumericArray(mwSize dimensionCount, const mwSize* extents,
                                          mxClassID classId, mxComplexity complexity);
MEXHOST_API mxArray* mxCreateLogicalMatrix(mwSize rows, mwSize columns);
MEXHOST_API mxArray* mxCreateString(const char* text);
MEXHOST_API mxArray* mxCreateCharArray(mwSize dimensionCount, const mwSize* extents);
MEXHOST_API mxArray* mxCreateStructMatrix(mwSize rows, mwSize columns, int fieldCount,
                                          const char** fieldNames);
MEXHOST_API mxArray* mxCreateCellMatrix(mwSize rows, mwSize columns);
MEXHOST_API mxArray* mxDuplicateArray(const mxArray* array);
MEXHOST_API void mxDestroyArray(mxArray* array);

MEXHOST_API mxClassID mxGetClassID(const mxArray* array);
MEXHOST_API const char* mxGetClassName(const mxArray* array);
MEXHOST_API bool mxIsDouble(const mxArray* array);
MEXHOST_API bool mxIsComplex(const mxArray* array);
MEXHOST_API bool mxIsSparse(const mxArray* array);
MEXHOST_API bool mxIsChar(const mxArray* array);
MEXHOST_API bool mxIsStruct(const mxArray* array);
MEXHOST_API bool mxIsCell(const mxArray* array);
MEXHOST_API bool mxIsLogical(const mxArray* array);

MEXHOST_API mwSize mxGetNumberOfDimensions(const mxArray* array);
MEXHOST_API const mwSize* mxGetDimensions(const mxArray* array);
MEXHOST_API int mxSetDimensions(mxArray* array, const mwSize* extents, mwSize count);
MEXHOST_API size_t mxGetM(const mxArray* array);
MEXHOST_API size_t mxGetN(const mxArray* array);
MEXHOST_API size_t mxGetNumberOfElements(const mxArray* array);

MEXHOST_API void* mxGetData(const mxArray* array);
MEXHOST_API void mxSetData(mxArray* array, void* storage);
MEXHOST_API double* mxGetPr(const mxArray* array);
MEXHOST_API double* mxGetPi(const mxArray* array);
MEXHOST_API mxChar* mxGetChars(const mxArray* array);
MEXHOST_API char* mxArrayToString(const mxArray* array);

MEXHOST_API int mxGetNumberOfFields(const mxArray* array);
MEXHOST_API const char* mxGetFieldNameByNumber(const mxArray* array, int field);
MEXHOST_API int mxGetFieldNumber(const mxArray* array, const char* name);
MEXHOST_API int mxAddField(mxArray* array, const char* name);
MEXHOST_API mxArray* mxGetFieldByNumber(const mxArray* array, mwIndex element, int field);
MEXHOST_API void mxSetFieldByNumber(mxArray* array, mwIndex element, int field, mxArray* value);
MEXHOST_API mxArray* mxGetField(const mxArray* array, mwIndex element, const char* name);
MEXHOST_API void mxSetField(mxArray* array, mwIndex element, const char* name, mxArray* value);
MEXHOST_API mxArray* mxGetCell(const mxArray* array, mwIndex element);
MEXHOST_API void mxSetCell(mxArray* array, mwIndex element, mxArray* value);

#ifdef __cplusplus
}
#endif

#endif
