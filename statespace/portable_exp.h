// exp(x) from IEEE additions, multiplications and divisions alone, so that
// it gives the same bits on every platform built without contraction (C
// libraries round exp differently from one another). Error below one unit
// in the last place.
//
// x = k ln2 + r with |r| <= ln2 / 2 (ln2 split in two so that k ln2's high
// part is exact), exp(r) from a minimax rational form in r^2, then scaled
// by 2^k, which is exact. Results below the smallest normal double are 0:
// the kernels use exp for weights relative to the largest, where such
// values change no sum.
#pragma once

#include "runtime/types.h"

real_T portableExp(real_T x);
