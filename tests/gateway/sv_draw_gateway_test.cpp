// sv_draw_mex through the standalone host: both results for every output
// count, and the options left out, given as [] and given by value reading
// alike, with nothing left alive.
#include <gtest/gtest.h>

#include <vector>

#include "support/module_harness.h"

namespace {

using testing_support::Inputs;
using testing_support::valuesOf;

// Two series, three dates; `options` are appended as given (an empty
// vector is [] for that option).
void addCall(Inputs& in, const std::vector<std::vector<double>>& options) {
  in.matrix({0.3, -1.2, 0.8, 0.1, -0.4, 2.0}, 2, 3)
      .matrix({0, -1, 0.1, -0.9, 0.2, -0.8}, 2, 3)
      .matrix({0.1, 0.02, 0.02, 0.2}, 2, 2)
      .matrix({0, -1}, 2, 1)
      .matrix({1, 0, 0, 1}, 2, 2)
      .matrix({0.1, 0.5, 0.9, 0.3, 0.7, 1.0}, 2, 3)
      .matrix({0.5, -0.3, 1.1, 0, -2, 0.4}, 2, 3);
  for (const std::vector<double>& option : options) {
    in.matrix(option, option.empty() ? 0 : 1, option.empty() ? 0 : 1);
  }
}

struct Draw {
  std::vector<double> h, s;
};

Draw call(mexhost::ModuleFile& module, const std::vector<std::vector<double>>& options,
          int nlhs = 2) {
  Inputs in;
  addCall(in, options);
  const long live = mexhostLiveAllocations();
  mexhost::CallResult r = module.call(nlhs, in.list());
  Draw draw;
  EXPECT_TRUE(r.ok) << r.message;
  if (r.ok) {
    EXPECT_EQ(size_t(nlhs > 1 ? 2 : 1), r.outputs.size());
    for (const mxArray* output : r.outputs) {
      EXPECT_EQ(2u, mxGetM(output));
      EXPECT_EQ(3u, mxGetN(output));
    }
    draw.h = valuesOf(r.outputs[0]);
    if (nlhs > 1) draw.s = valuesOf(r.outputs[1]);
  }
  mexhost::destroyOutputs(r);
  EXPECT_EQ(live, mexhostLiveAllocations()) << nlhs << " outputs";
  return draw;
}

TEST(SvDrawGateway, EveryOutputCountAndTheDefaults) {
  mexhost::ModuleFile module{testing_support::modulePath("sv_draw")};
  const Draw given = call(module, {{0.001}, {10}});
  ASSERT_EQ(6u, given.s.size());
  for (double s : given.s) EXPECT_TRUE(s >= 1 && s <= 10 && s == double(int(s))) << s;
  for (const auto& options : std::vector<std::vector<std::vector<double>>>{
           {}, {{}}, {{}, {}}, {{0.001}}, {{}, {10}}}) {
    const Draw draw = call(module, options);
    EXPECT_EQ(given.h, draw.h) << options.size() << " options";
    EXPECT_EQ(given.s, draw.s) << options.size() << " options";
  }
  EXPECT_EQ(given.h, call(module, {}, 1).h);
  EXPECT_EQ(given.h, call(module, {}, 0).h);  // nlhs = 0 still returns the first
  EXPECT_NE(given.s, call(module, {{0.001}, {7}}).s);
}

}  // namespace
