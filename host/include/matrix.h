/* The array part of the MEX API, as implemented by the standalone host.
   Only what this project's modules, tests and drivers use is declared.

   The names are those a MATLAB installation exports: a function that takes
   or returns sizes or indices exists there under several names, and the
   one with 64-bit sizes (mwSize = size_t) ends in _730; its plain name is
   the legacy form with 32-bit int sizes. The plain names below are mapped
   to the _730 forms, so everything built against this header imports
   those; the standalone host exports both forms, as MATLAB does
   (mx_legacy_sizes.cpp), so a module that imports a plain name reads
   wrong sizes in the tests as it would under MATLAB. host/matlab_abi.txt
   lists every name a module may import. */
#ifndef MEXHOST_MATRIX_H
#define MEXHOST_MATRIX_H

#include <stddef.h>
#include <stdbool.h>
#include <stdint.h>

/* On Windows the host is split as the MEX API is: the arrays and memory
   in libmx.dll, the gateway calls in libmex.dll, the interrupt state in
   libut.dll. Each library exports its own functions and imports what it
   needs of the others'. */
#if defined(_WIN32)
#if defined(MEXHOST_BUILDING_LIBMX)
#define LIBMX_API __declspec(dllexport)
#else
#define LIBMX_API __declspec(dllimport)
#endif
#if defined(MEXHOST_BUILDING_LIBMEX)
#define LIBMEX_API __declspec(dllexport)
#else
#define LIBMEX_API __declspec(dllimport)
#endif
#if defined(MEXHOST_BUILDING_LIBUT)
#define LIBUT_API __declspec(dllexport)
#else
#define LIBUT_API __declspec(dllimport)
#endif
#else
#define LIBMX_API __attribute__((visibility("default")))
#define LIBMEX_API __attribute__((visibility("default")))
#define LIBUT_API __attribute__((visibility("default")))
#endif

/* The size-taking functions under their 64-bit names. Only a test that
   shows what a wrong import does defines MEXHOST_PLAIN_SIZE_NAMES. */
#if !defined(MEXHOST_PLAIN_SIZE_NAMES)
#define mxCreateDoubleMatrix mxCreateDoubleMatrix_730
#define mxCreateNumericMatrix mxCreateNumericMatrix_730
#define mxCreateNumericArray mxCreateNumericArray_730
#define mxCreateLogicalMatrix mxCreateLogicalMatrix_730
#define mxCreateCharArray mxCreateCharArray_730
#define mxCreateStructMatrix mxCreateStructMatrix_730
#define mxCreateCellMatrix mxCreateCellMatrix_730
#define mxGetNumberOfDimensions mxGetNumberOfDimensions_730
#define mxGetDimensions mxGetDimensions_730
#define mxSetDimensions mxSetDimensions_730
#define mxGetFieldByNumber mxGetFieldByNumber_730
#define mxSetFieldByNumber mxSetFieldByNumber_730
#define mxGetField mxGetField_730
#define mxSetField mxSetField_730
#define mxGetCell mxGetCell_730
#define mxSetCell mxSetCell_730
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

LIBMX_API void* mxMalloc(size_t bytes);
LIBMX_API void* mxCalloc(size_t count, size_t elementSize);
LIBMX_API void mxFree(void* storage);

LIBMX_API double mxGetNaN(void);
LIBMX_API double mxGetInf(void);

LIBMX_API mxArray* mxCreateDoubleScalar(double value);
LIBMX_API mxArray* mxCreateDoubleMatrix(mwSize rows, mwSize columns, mxComplexity complexity);
LIBMX_API mxArray* mxCreateNumericMatrix(mwSize rows, mwSize columns, mxClassID classId,
                                         mxComplexity complexity);
LIBMX_API mxArray* mxCreateNumericArray(mwSize dimensionCount, const mwSize* extents,
                                        mxClassID classId, mxComplexity complexity);
LIBMX_API mxArray* mxCreateLogicalMatrix(mwSize rows, mwSize columns);
LIBMX_API mxArray* mxCreateString(const char* text);
LIBMX_API mxArray* mxCreateCharArray(mwSize dimensionCount, const mwSize* extents);
LIBMX_API mxArray* mxCreateStructMatrix(mwSize rows, mwSize columns, int fieldCount,
                                        const char** fieldNames);
LIBMX_API mxArray* mxCreateCellMatrix(mwSize rows, mwSize columns);
LIBMX_API mxArray* mxDuplicateArray(const mxArray* array);
LIBMX_API void mxDestroyArray(mxArray* array);

LIBMX_API mxClassID mxGetClassID(const mxArray* array);
LIBMX_API const char* mxGetClassName(const mxArray* array);
LIBMX_API bool mxIsDouble(const mxArray* array);
LIBMX_API bool mxIsComplex(const mxArray* array);
LIBMX_API bool mxIsSparse(const mxArray* array);
LIBMX_API bool mxIsChar(const mxArray* array);
LIBMX_API bool mxIsStruct(const mxArray* array);
LIBMX_API bool mxIsCell(const mxArray* array);
LIBMX_API bool mxIsLogical(const mxArray* array);

LIBMX_API mwSize mxGetNumberOfDimensions(const mxArray* array);
LIBMX_API const mwSize* mxGetDimensions(const mxArray* array);
LIBMX_API int mxSetDimensions(mxArray* array, const mwSize* extents, mwSize count);
LIBMX_API size_t mxGetM(const mxArray* array);
LIBMX_API size_t mxGetN(const mxArray* array);
LIBMX_API size_t mxGetNumberOfElements(const mxArray* array);
LIBMX_API size_t mxGetElementSize(const mxArray* array);

LIBMX_API void* mxGetData(const mxArray* array);
LIBMX_API void mxSetData(mxArray* array, void* storage);
LIBMX_API double* mxGetPr(const mxArray* array);
LIBMX_API double* mxGetPi(const mxArray* array);
LIBMX_API mxChar* mxGetChars(const mxArray* array);
LIBMX_API char* mxArrayToString(const mxArray* array);

LIBMX_API int mxGetNumberOfFields(const mxArray* array);
LIBMX_API const char* mxGetFieldNameByNumber(const mxArray* array, int field);
LIBMX_API int mxGetFieldNumber(const mxArray* array, const char* name);
LIBMX_API int mxAddField(mxArray* array, const char* name);
LIBMX_API mxArray* mxGetFieldByNumber(const mxArray* array, mwIndex element, int field);
LIBMX_API void mxSetFieldByNumber(mxArray* array, mwIndex element, int field, mxArray* value);
LIBMX_API mxArray* mxGetField(const mxArray* array, mwIndex element, const char* name);
LIBMX_API void mxSetField(mxArray* array, mwIndex element, const char* name, mxArray* value);
LIBMX_API mxArray* mxGetCell(const mxArray* array, mwIndex element);
LIBMX_API void mxSetCell(mxArray* array, mwIndex element, mxArray* value);

#ifdef __cplusplus
}
#endif

#endif
