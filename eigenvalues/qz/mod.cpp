// mod: remainder after division, a - divisor * trunc(a / divisor), for
// a >= 0 and divisor >= 1 (the QZ iteration counts its steps with it).
// Cannot fail.
#include "eigenvalues/qz/qz.h"

int32_T mod(int32_T a, int32_T divisor) { return a - divisor * (a / divisor); }
