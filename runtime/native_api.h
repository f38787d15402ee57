// Calling a kernel from native C++ code.
//
// Each module file (build/native/<word>_mex.so) exports its kernel under
// its word and the dynamic-array operations for building its records:
//
//   CallFrame root{nullptr, nullptr, nullptr};    // a root frame
//   emxDynArray_real_T* X = nullptr;
//   emxInit_real_T(&root, &X, 2, &site, false);    // an output, unregistered
//   tilmar(&root, phivec, 2.0, X, B);              // fills X and B
//   emxFree_real_T(&X);
//
// Inputs may borrow the caller's storage (data, size, capacity = element
// count, ownsData = false). A frame whose `tls` is null runs under a
// run-time root of the calling thread, so kernels may be called from
// several threads at once, each call on its own records.
//
// A kernel reports failure by throwing RuntimeError (runtime_error.h): its
// identifier, message, failing site and call chain. The arrays the kernel
// created are released before the throw; the caller's records stay the
// caller's to release.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/errors/runtime_error.h"
