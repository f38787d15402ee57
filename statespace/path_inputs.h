// The checks of tvp_draw_path's arguments that come before any work: the
// extents of every array against Y's and b0's, and the finiteness of every
// element. Then, on the work array, the symmetry and positive definiteness
// of Sigma, Q and P0. Each failing site names the argument in the
// caller's terms.
#pragma once

#include "runtime/storage/dyn_array.h"
#include "runtime/errors/site_words.h"

struct PathShape {
  int32_T n;           // size(Y, 1)
  int32_T k;           // size(b0, 1)
  int32_T T;           // size(Y, 2)
  int32_T slices;      // size(Z, 3)
  bool perDateSigma;   // Sigma is n x n x T with T > 1
};

// The path's inputs as the kernel receives them.
struct PathInputs {
  const emxDynArray_real_T* Y;
  const emxDynArray_real_T* X;
  const emxDynArray_real_T* Sigma;
  const emxDynArray_real_T* Q;
  const emxDynArray_real_T* b0;
  const emxDynArray_real_T* P0;
  const emxDynArray_real_T* Z;
};

// The values the sentences quote, for the kernel's CallWords: n, k, T and
// R. Fills values[0..3]; returns 4.
int pathCallValues(const PathInputs& inputs, CallValue* values);

// Reads the extents and checks them: X n x k x T, Sigma n x n or
// n x n x T, Q and P0 k x k, Z k x T (with `slicesAllowed`, k x T x R with
// R >= 1). Ends the call with "EMLRT:runTime:SizeMismatch" naming the
// argument, or with "tvp:NoSlice" for a Z without slice. Then every element
// must be finite (NaN allowed in Y only): "tvp:NonFiniteInput".
PathShape readPathShape(const CallFrame* frame, const PathInputs& inputs, bool slicesAllowed);

// Sigma (every date's), Q and P0 symmetric to within 1e-10 of their
// diagonals ("tvp:NotSymmetric") and positive definite
// ("tvp:NotPositiveDefinite"), the message naming the matrix and, for a
// per-date Sigma, the date. `scratch` holds max(n, k)^2 doubles.
void checkCovariances(const CallFrame* frame, const PathInputs& inputs, const PathShape& shape,
                      real_T* scratch);

// What the checks' failing sites tell the caller.
extern const SiteWordsTable kPathInputsWords;
