// Calls the tilmar kernel of the module file tilmar_mex.so directly.
#include <cstdio>
#include <vector>

#include "coefficients/tilmar.h"
#include "runtime/native_api.h"

int main() {
  static const ErrorSiteInfo site = {1, 1, "example", ""};
  CallFrame root{nullptr, nullptr, nullptr};

  // Two periods of an AR(1) with coefficient 0.5, borrowed from a vector.
  std::vector<double> coefficients = {0.5, 0.5};
  int32_T extent = int32_T(coefficients.size());
  emxDynArray_real_T phivec{coefficients.data(), &extent, extent, 1, false};

  emxDynArray_real_T* Xbeta = nullptr;
  emxDynArray_real_T* B = nullptr;
  emxInit_real_T(&root, &Xbeta, 2, &site, false);
  emxInit_real_T(&root, &B, 2, &site, false);

  tilmar(&root, &phivec, 1.0, Xbeta, B);
  std::printf("B = [%g %g; %g %g]\n", B->data[0], B->data[2], B->data[1], B->data[3]);

  int status = 0;
  try {
    tilmar(&root, &phivec, 0.0, Xbeta, B);  // s = 0: no whole number of periods
    status = 1;
  } catch (const RuntimeError& error) {
    std::printf("%s\n%s\n", error.identifier, error.message);
  }
  emxFree_real_T(&B);
  emxFree_real_T(&Xbeta);
  return status;
}
