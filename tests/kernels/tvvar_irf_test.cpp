// The two response kernels through their native entries: values against
// plain loops written here (the same order of operations, so the same
// bits), against the companion-matrix products they stand for and against
// tilmar's weights; shapes of the empty cases; the errors of H and S.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "coefficients/tilmar.h"
#include "fixtures/records.h"
#include "mexhost.h"
#include "support/expect_error.h"
#include "support/same_bits.h"
#include "tvvar/tvvar_irf.h"
#include "tvvar/tvvar_irf_evolving.h"

namespace {

using testing_support::captureError;
using testing_support::expectSameBits;
using testing_support::InputRecord;
using testing_support::OutputRecord;

// Coefficients n x (n p) x periods, column-major, and an impact matrix.
struct Var {
  int32_T n;
  int32_T p;
  // For the evolving kernel this counts the sample dates plus the H periods after them.
  int32_T periods;
  std::vector<double> A;
  // Lags lie side by side, n columns each, and periods follow one another. With n = 2 and p = 2,
  // at(1, 1, 0, 1) reads index 1 + 2 * 2 + 8 * 1 = 13.
  double at(int32_T r, int32_T j, int32_T k, int32_T t) const {  // A_j(r, k) of period t, 0-based
    return A[size_t(r + n * (j * n + k) + int64_t(n) * n * p * t)];
  }
};

Var randomVar(int32_T n, int32_T p, int32_T periods, unsigned seed, double scale = 0.4) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-scale, scale);
  Var var{n, p, periods, std::vector<double>(size_t(n) * n * p * periods)};
  for (double& value : var.A) value = uniform(generator);
  return var;
}

std::vector<double> randomMatrices(int32_T n, int32_T count, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<double> values(size_t(n) * n * count);
  for (double& value : values) value = uniform(generator);
  return values;
}

// The third extent comes from periods, not from the length of A, so a test that cuts A short must
// change both.
InputRecord coefficients(const Var& var) {
  return InputRecord(var.A, {var.n, var.n * var.p, var.periods});
}

// A 0-by-0 impact means none, and the responses then start from the identity.
InputRecord noImpact() { return InputRecord::matrix({}, 0, 0); }

using ResponseKernel = void (*)(const CallFrame*, const emxDynArray_real_T*, real_T, real_T,
                                const emxDynArray_real_T*, emxDynArray_real_T*);

// The extents are n, n, H + 1 and the number of dates, column-major, so the block of horizon h at
// 0-based date t starts at n * n * (h + (H + 1) * t).
struct Responses {
  std::vector<int32_T> extents;
  std::vector<double> values;
};

// Calls the kernel with a root frame; nothing but Phi's storage may
// outlive the call.
Responses respond(ResponseKernel kernel, const InputRecord& A, double p, double H,
                  const InputRecord& S) {
  OutputRecord Phi(4);
  // Taken after Phi and the inputs exist, so that only what the call itself allocates shows up in
  // the difference.
  const int64_t live = mexhostLiveAllocations();
  const CallFrame root{nullptr, nullptr, nullptr};
  kernel(&root, A.get(), p, H, S.get(), Phi.get());
  EXPECT_EQ(live + (Phi.get()->data != nullptr ? 1 : 0), mexhostLiveAllocations());
  return {std::vector<int32_T>(Phi.get()->size, Phi.get()->size + 4), Phi.values()};
}

// The recursion as the definition states it, one element at a time:
// Psi_0 = S_t, Psi_h(r, c) = sum over j, k of A_j(r, k) Psi_{h-j}(k, c),
// with step h's coefficients from period first + h - 1 (first = t for
// the fixed form, held for every h).
std::vector<double> plainResponses(const Var& var, int32_T H, int32_T dates, bool evolving,
                                   const std::vector<double>& S, bool perDate) {
  const int32_T n = var.n;
  std::vector<double> Phi;
  for (int32_T t = 0; t < dates; ++t) {
    // All H + 1 blocks of a date are kept, because step h reads back as far as p horizons.
    std::vector<std::vector<double>> psi(size_t(H) + 1, std::vector<double>(size_t(n) * n));
    for (int32_T k = 0; k < n * n; ++k) {
      // Without S the block is the identity: k % (n + 1) is 0 on the diagonal, for n = 3 at k = 0,
      // 4 and 8. A single S serves every date, while a per-date S is read n * n values further on
      // for each t.
      psi[0][size_t(k)] = S.empty() ? (k % (n + 1) == 0 ? 1.0 : 0.0)
                                    : S[size_t(k + (perDate ? n * n * t : 0))];
    }
    for (int32_T h = 1; h <= H; ++h) {
      // Both t and the period are 0-based, so the evolving form at t = 0 starts with period 1 and
      // does not read period 0. The last read is period dates - 1 + H, hence var must hold dates +
      // H periods.
      const int32_T period = evolving ? t + h : t;
      for (int32_T c = 0; c < n; ++c) {
        for (int32_T r = 0; r < n; ++r) {
          double sum = 0.0;
          // Responses before the impact are zero, so step h has at most h lags to sum: at h = 1
          // only the first lag counts, even when p is larger.
          for (int32_T j = 0; j < std::min(h, var.p); ++j) {
            for (int32_T k = 0; k < n; ++k) {
              // j is 0-based, so lag j + 1 pairs with the block at h - 1 - j. Lags run outside and
              // variables inside; the bit comparison depends on this order.
              sum += var.at(r, j, k, period) * psi[size_t(h - 1 - j)][size_t(k + n * c)];
            }
          }
          psi[size_t(h)][size_t(r + n * c)] = sum;
        }
      }
    }
    // Horizons go in order within each date, which matches the layout of Phi.
    for (const auto& block : psi) Phi.insert(Phi.end(), block.begin(), block.end());
  }
  return Phi;
}

// Companion matrix of period t (np x np), column-major.
std::vector<double> companion(const Var& var, int32_T t) {
  const int32_T m = var.n * var.p;
  std::vector<double> C(size_t(m) * m, 0.0);
  for (int32_T r = 0; r < var.n; ++r) {
    for (int32_T col = 0; col < m; ++col) C[size_t(r + m * col)] = var.at(r, col / var.n, col % var.n, t);
  }
  // Ones on the n-th subdiagonal move each lag down one place. With n = 2 and p = 2 they sit at
  // (2, 0) and (3, 1); with p = 1 the loop does not run and the matrix is A_1 itself.
  for (int32_T r = var.n; r < m; ++r) C[size_t(r + m * (r - var.n))] = 1.0;
  return C;
}

// The top-left n x n block of C_{t+h} ... C_{t+1} times S, by full
// matrix products in double: X_h = C_{t+h} X_{h-1}, X_0 = [S; 0].
std::vector<double> companionResponse(const Var& var, int32_T t, int32_T h,
                                      const std::vector<double>& S) {
  const int32_T n = var.n;
  const int32_T m = n * var.p;
  std::vector<double> X(size_t(m) * n, 0.0);
  for (int32_T c = 0; c < n; ++c) {
    // Only the top n rows are filled. The rows below stand for the responses before the impact and
    // must stay zero.
    for (int32_T r = 0; r < n; ++r) X[size_t(r + m * c)] = S[size_t(r + n * c)];
  }
  for (int32_T step = 1; step <= h; ++step) {
    // Step 1 is multiplied in first and later periods go on its left. The 0-based period t + step
    // is the one plainResponses reads in its evolving form.
    const std::vector<double> C = companion(var, t + step);
    std::vector<double> next(X.size(), 0.0);
    for (int32_T c = 0; c < n; ++c) {
      for (int32_T r = 0; r < m; ++r) {
        double sum = 0.0;
        // For the top rows, k runs over lags and then variables, as in plainResponses, and lags
        // from before the impact add only zeros. The lower rows copy a value through a single 1.
        // With finite values the two ways therefore agree to the bit, not just closely.
        for (int32_T k = 0; k < m; ++k) sum += C[size_t(r + m * k)] * X[size_t(k + m * c)];
        next[size_t(r + m * c)] = sum;
      }
    }
    X = next;
  }
  std::vector<double> block(size_t(n) * n);
  for (int32_T c = 0; c < n; ++c) {
    for (int32_T r = 0; r < n; ++r) block[size_t(r + n * c)] = X[size_t(r + m * c)];
  }
  return block;
}

TEST(TvvarIrf, MatchesThePlainLoopBitForBit) {
  struct Case {
    int32_T n, p, T, H;
    bool withS, perDate;
  };
  // The cases cover no S, one S for all dates and one per date. In {4, 4, 2, 3} and {3, 5, 2, 2} p
  // exceeds H, so the highest lags do not enter any response.
  const Case cases[] = {{1, 1, 3, 5, false, false}, {2, 3, 4, 6, true, false},
                        {3, 2, 5, 8, true, true},   {4, 4, 2, 3, false, false},
                        {7, 2, 3, 10, true, true},  {3, 5, 2, 2, true, false}};
  for (const Case& c : cases) {
    const std::string what = "n = " + std::to_string(c.n) + ", p = " + std::to_string(c.p);
    const Var var = randomVar(c.n, c.p, c.T, unsigned(c.n * 31 + c.p));
    const std::vector<double> S =
        c.withS ? randomMatrices(c.n, c.perDate ? c.T : 1, unsigned(c.T)) : std::vector<double>{};
    const InputRecord impact =
        !c.withS ? noImpact()
        : c.perDate ? InputRecord(S, {c.n, c.n, c.T})
                    : InputRecord::matrix(S, c.n, c.n);
    const Responses got = respond(tvvar_irf, coefficients(var), c.p, c.H, impact);
    EXPECT_EQ((std::vector<int32_T>{c.n, c.n, c.H + 1, c.T}), got.extents) << what;
    expectSameBits(plainResponses(var, c.H, c.T, false, S, c.perDate), got.values, what);
  }
}

TEST(TvvarIrf, ImpactOnTheRightOfTheResponses) {
  // Psi_h = Phi_h S: the responses with S equal those without, times S.
  const Var var = randomVar(3, 2, 2, 7);
  const std::vector<double> S = randomMatrices(3, 1, 8);
  const Responses plain = respond(tvvar_irf, coefficients(var), 2, 6, noImpact());
  const Responses scaled =
      respond(tvvar_irf, coefficients(var), 2, 6, InputRecord::matrix(S, 3, 3));
  // Each run of 9 values is one 3 x 3 block, a horizon at a date: 7 horizons times 2 dates make 14
  // blocks.
  for (size_t block = 0; block < plain.values.size() / 9; ++block) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        double product = 0.0;
        for (int k = 0; k < 3; ++k) product += plain.values[block * 9 + r + 3 * k] * S[size_t(k + 3 * c)];
        // Multiplying by S at the end rounds differently from starting the recursion with S, so
        // this comparison needs a tolerance instead of equal bits.
        EXPECT_NEAR(product, scaled.values[block * 9 + size_t(r + 3 * c)], 1e-14);
      }
    }
  }
}

TEST(TvvarIrf, ScalarResponsesAreTilmarsWeights) {
  // B(i, i + h) of tilmar is period i's weight psi_h. Coefficients whose
  // weights do not die out within T keep tilmar from stopping early; with
  // at most two lags the sums agree to the bit whatever their order.
  for (int32_T s : {1, 2}) {
    const int32_T T = 12;
    Var var{1, s, T, {}};
    // With n = 1 the coefficients of a period are its s lags side by side, so for s = 2 the two
    // lags alternate in var.A. The same vector serves as tilmar's phivec.
    for (int32_T t = 0; t < T; ++t) {
      var.A.push_back(0.9 - 0.01 * t);
      if (s == 2) var.A.push_back(0.05 + 0.001 * t);
    }
    OutputRecord Xbeta;
    OutputRecord B;
    const CallFrame root{nullptr, nullptr, nullptr};
    const InputRecord phivec = InputRecord::column(var.A);
    tilmar(&root, phivec.get(), s, Xbeta.get(), B.get());
    // The horizon T - 1 gives T responses per period, enough for the whole first row of B.
    const Responses got = respond(tvvar_irf, coefficients(var), s, T - 1, noImpact());
    for (int32_T i = 1; i <= T; ++i) {
      // Row i of B has T - i + 1 entries from the diagonal on; the responses beyond column T have
      // no counterpart and are not compared.
      for (int32_T h = 0; h <= T - i; ++h) {
        // B.at counts from 1 and the responses from 0: B(2, 5) is h = 3 of period 2, at index 3 +
        // 12 * 1 = 15.
        EXPECT_EQ(B.at(i, i + h), got.values[size_t(h + T * (i - 1))])
            << "s = " << s << ", period " << i << ", h = " << h;
      }
    }
  }
}

TEST(TvvarIrfEvolving, IsTheCompanionProductBitForBit) {
  struct Case {
    int32_T n, p, T, H;
  };
  for (const Case& c : {Case{1, 1, 4, 3}, Case{2, 3, 3, 5}, Case{3, 2, 4, 4}, Case{5, 3, 2, 6}}) {
    // The last date's last step reads 0-based period T + H - 1, so the coefficients must run H
    // periods past the sample.
    const Var var = randomVar(c.n, c.p, c.T + c.H, unsigned(c.n + 10 * c.p));
    const std::vector<double> S = randomMatrices(c.n, c.T, 3);
    const Responses got =
        respond(tvvar_irf_evolving, coefficients(var), c.p, c.H, InputRecord(S, {c.n, c.n, c.T}));
    EXPECT_EQ((std::vector<int32_T>{c.n, c.n, c.H + 1, c.T}), got.extents);
    expectSameBits(plainResponses(var, c.H, c.T, true, S, true), got.values);
    const size_t block = size_t(c.n) * c.n;
    for (int32_T t = 0; t < c.T; ++t) {
      const std::vector<double> St(S.begin() + long(block * t), S.begin() + long(block * (t + 1)));
      for (int32_T h = 0; h <= c.H; ++h) {
        // Blocks are ordered by horizon within date. With n = 2 and H = 5, horizon 2 of the second
        // date starts at 4 * (2 + 6 * 1) = 32.
        const auto first = got.values.begin() + long(block * (h + (c.H + 1) * t));
        expectSameBits(companionResponse(var, t, h, St), std::vector<double>(first, first + long(block)),
                       "date " + std::to_string(t + 1) + ", h = " + std::to_string(h));
      }
    }
  }
}

TEST(TvvarIrfEvolving, ConstantCoefficientsGiveTheFixedResponses) {
  const int32_T T = 3;
  const int32_T H = 7;
  const Var one = randomVar(3, 2, 1, 21);
  Var path{3, 2, T + H, {}};
  for (int32_T t = 0; t < T + H; ++t) path.A.insert(path.A.end(), one.A.begin(), one.A.end());
  Var sample = path;
  sample.periods = T;
  // The sample keeps the first T periods for the fixed kernel, while the evolving one gets T + H.
  // Both then answer for T dates, and with equal periods the choice of period no longer matters.
  sample.A.resize(one.A.size() * T);
  const InputRecord S = InputRecord::matrix(randomMatrices(3, 1, 5), 3, 3);
  const Responses fixed = respond(tvvar_irf, coefficients(sample), 2, H, S);
  const Responses evolving = respond(tvvar_irf_evolving, coefficients(path), 2, H, S);
  EXPECT_EQ(fixed.extents, evolving.extents);
  expectSameBits(fixed.values, evolving.values);
}

TEST(TvvarResponses, EmptyShapes) {
  struct Case {
    ResponseKernel kernel;
    int32_T n, p, periods, H;
    std::vector<int32_T> extents;
  };
  // The evolving kernel's dates are its periods less H: 3 periods with H = 3 leave none, yet the
  // third extent is still H + 1 = 4.
  const Case cases[] = {
      {tvvar_irf, 2, 1, 0, 4, {2, 2, 5, 0}},           // T = 0
      {tvvar_irf, 2, 2, 3, 0, {2, 2, 1, 3}},           // H = 0: only the impact
      {tvvar_irf_evolving, 2, 1, 3, 3, {2, 2, 4, 0}},  // every period after the sample
      {tvvar_irf_evolving, 1, 1, 2, 0, {1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    const Var var = randomVar(c.n, c.p, c.periods, 1);
    const Responses got = respond(c.kernel, coefficients(var), c.p, c.H, noImpact());
    EXPECT_EQ(c.extents, got.extents);
    if (c.H == 0) {
      for (size_t k = 0; k < got.values.size(); ++k) {
        // The first remainder gives the place within a block, the second is 0 on its diagonal.
        // With n = 2, k = 7 gives 3 and then 0, a one; k = 5 gives 1 and 1, a zero.
        EXPECT_EQ(k % size_t(c.n * c.n) % size_t(c.n + 1) == 0 ? 1.0 : 0.0, got.values[k]);
      }
    }
  }
}

TEST(TvvarResponses, LongHorizonsOverflowToInfinity) {
  // An explosive root: the responses grow past the largest double and stay
  // Inf, a result, not an error.
  const Var var{1, 1, 1, {std::ldexp(1.0, 40)}};
  const Responses got = respond(tvvar_irf, coefficients(var), 1, 30, noImpact());
  // Psi_h is 2^(40 h), and powers of two multiply exactly, so h = 25 gives 2^1000 to the bit. At h
  // = 26 the value 2^1040 passes the double range, which ends just below 2^1024.
  EXPECT_EQ(std::ldexp(1.0, 1000), got.values[25]);
  for (size_t h = 26; h <= 30; ++h) EXPECT_EQ(HUGE_VAL, got.values[h]) << h;
}

struct ExpectedFailure {
  ResponseKernel kernel;
  int32_T n, p, periods;
  // Kept as a double so that -1 and 2.5 reach the kernel unchanged.
  double H;
  std::vector<int32_T> impactExtents;
  const char* identifier;
  const char* function;  // the failing routine, in tvvar/<file>
  const char* file;
  // Null means the kernel itself raised the error, and the chain must then be empty.
  const char* caller;    // the kernel that called it, if another
  const char* firstLine;
};

TEST(TvvarResponses, BadHorizonsAndImpactsEndTheCall) {
  const char* shape = "response_shape.cpp";
  // The evolving row with S of 2-by-2-by-4 fails because 4 periods less H = 2 leave 2 dates. The
  // 3-by-0 row shows that an empty S other than 0-by-0 is not taken as none. The last row asks for
  // 3000000000 elements.
  const ExpectedFailure cases[] = {
      {tvvar_irf, 2, 1, 3, -1, {0, 0}, "EMLRT:runTime:NegativeValue", "readHorizon", shape,
       "tvvar_irf", "H = -1 must be a whole number of 0 or more."},
      {tvvar_irf, 2, 1, 3, 2.5, {0, 0}, "EMLRT:runTime:NonIntegerValue", "readHorizon", shape,
       "tvvar_irf", "H = 2.5 must be a whole number."},
      {tvvar_irf_evolving, 2, 1, 3, 2147483647.0, {0, 0}, "EMLRT:runTime:SizeOverflow",
       "readHorizon", shape, "tvvar_irf_evolving",
       "H = 2147483647: the responses at horizons 0 .. H number H + 1, more than the largest "
       "extent 2147483647."},
      {tvvar_irf, 2, 1, 3, 2, {2, 3}, "EMLRT:runTime:SizeMismatch", "readImpact", shape,
       "tvvar_irf",
       "S is 2-by-3, not 2-by-2: the impact matrix is n-by-n (every date's) or n-by-n-by-T (one "
       "per date), with n = size(A, 1) = 2 and T = 3; S = [] means none."},
      {tvvar_irf, 2, 1, 3, 2, {2, 2, 2}, "EMLRT:runTime:SizeMismatch", "readImpact", shape,
       "tvvar_irf", "S is 2-by-2-by-2, not 2-by-2-by-3: "},
      {tvvar_irf_evolving, 2, 1, 4, 2, {2, 2, 4}, "EMLRT:runTime:SizeMismatch", "readImpact",
       shape, "tvvar_irf_evolving", "S is 2-by-2-by-4, not 2-by-2-by-2: "},
      {tvvar_irf, 2, 1, 3, 2, {3, 0}, "EMLRT:runTime:SizeMismatch", "readImpact", shape,
       "tvvar_irf", "S is 3-by-0, not 2-by-2: "},
      {tvvar_irf_evolving, 2, 1, 2, 3, {0, 0}, "EMLRT:runTime:NegativeValue",
       "tvvar_irf_evolving", "tvvar_irf_evolving.cpp", nullptr,
       "A has 2 periods, fewer than H = 3: the responses of the T = size(A, 3) - H sample dates "
       "read the H periods after them, so size(A, 3) must be at least H."},
      {tvvar_irf, 1000, 1, 1000, 2, {0, 0}, "EMLRT:runTime:SizeOverflow", "sizeResponses", shape,
       "tvvar_irf",
       "Phi would hold n*n*(H+1)*T = 1000*1000*(2+1)*1000 elements, more than 2147483647."},
  };
  for (const ExpectedFailure& c : cases) {
    // Coefficients that are never read need no storage.
    const size_t count = size_t(c.n) * c.n * c.p * c.periods;
    // Only the last case, with 10^9 coefficients, crosses the limit and gets extents without
    // values. It relies on the call failing before A is read.
    const InputRecord A(std::vector<double>(count > 100000 ? 0 : count, 0.5),
                        {c.n, c.n * c.p, c.periods});
    // The product over the extents, so {0, 0} and {3, 0} give an empty vector and {2, 2, 2} gives
    // 8 ones.
    size_t impactCount = 1;
    for (int32_T e : c.impactExtents) impactCount *= size_t(e);
    const InputRecord S(std::vector<double>(impactCount, 1.0), c.impactExtents);
    const int64_t live = mexhostLiveAllocations();
    const RuntimeError error = captureError([&] {
      // Phi belongs to the captured call: it is not in the count taken before, and its storage
      // must be gone by the count after.
      OutputRecord Phi(4);
      const CallFrame root{nullptr, nullptr, nullptr};
      c.kernel(&root, A.get(), c.p, c.H, S.get(), Phi.get());
    });
    EXPECT_EQ(live, mexhostLiveAllocations());
    EXPECT_EQ(std::string(c.identifier), error.identifier) << error.message;
    EXPECT_EQ(std::string(c.function), error.site.function) << error.message;
    EXPECT_EQ("tvvar/" + std::string(c.file), error.site.path) << error.message;
    std::vector<std::string> chain;
    for (int k = 0; k < error.chainLength; ++k) chain.push_back(error.chain[k].function);
    // The chain must hold exactly the calling kernel when a helper failed; the root frame adds no
    // name of its own.
    EXPECT_EQ(c.caller == nullptr ? std::vector<std::string>{}
                                  : std::vector<std::string>{c.caller},
              chain);
    EXPECT_EQ(0, std::string(error.message).rfind(c.firstLine, 0)) << error.message;
  }
}

}  // namespace
