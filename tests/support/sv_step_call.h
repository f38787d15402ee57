// sv_draw called through its native entry on a plain VolatilityStep, for
// the kernel tests and the joint-distribution test.
#pragma once

#include <vector>

#include "fixtures/records.h"
#include "statespace/sv_draw.h"
#include "support/sv_reference.h"

namespace testing_support {

struct VolatilityDraw {
  std::vector<double> h, s;
};

// `defaults` passes offset and components as [] instead of their values.
// h, U and Z have as many columns as their values fill (n rows each), so a
// test can give one of them another length.
inline VolatilityDraw callSvDraw(const VolatilityStep& c, bool defaults = false) {
  const int n = c.n, T = c.T;
  auto dated = [n](const Matrix& values) {
    return InputRecord::matrix(values, n, int32_T(values.size() / n));
  };
  const InputRecord E = InputRecord::matrix(c.E, n, T), h = dated(c.h);
  const InputRecord W = InputRecord::matrix(c.W, n, n), h0 = InputRecord::matrix(c.h0, n, 1);
  const InputRecord V0 = InputRecord::matrix(c.V0, n, n), U = dated(c.U);
  const InputRecord Z = dated(c.Z);
  const InputRecord offset = defaults ? InputRecord::matrix({}, 0, 0)
                                      : InputRecord::matrix({c.offset}, 1, 1);
  const InputRecord components = defaults ? InputRecord::matrix({}, 0, 0)
                                          : InputRecord::matrix({double(c.components)}, 1, 1);
  OutputRecord hDraw, s;
  const CallFrame root{nullptr, nullptr, nullptr};
  sv_draw(&root, E.get(), h.get(), W.get(), h0.get(), V0.get(), U.get(), Z.get(), offset.get(),
          components.get(), hDraw.get(), s.get());
  return {hDraw.values(), s.values()};
}

}  // namespace testing_support
