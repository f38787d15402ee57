#include "tvvar/tvvar_forecast.h"

#include "runtime/checks.h"
#include "runtime/identified_errors.h"
#include "runtime/site_records.h"
#include "runtime/site_words.h"
#include "tvvar/coefficient_layout.h"
#include "tvvar/lag_product.h"

namespace {

constexpr SiteSource kSource{"tvvar_forecast", "tvvar/tvvar_forecast.cpp"};
constexpr CallSiteInfo kLayoutCall = kSource.call(73);

constexpr SizeSiteInfo kInterceptShape = kSource.size(2, 78, 3);
constexpr SizeSiteInfo kHistoryShape = kSource.size(2, 79, 3);
constexpr SizeSiteInfo kShockShape = kSource.size(2, 80, 3);
constexpr ErrorSiteInfo kPathGrowth = kSource.error(81, 3);

constexpr SiteWords kWords[] = {
    {&kInterceptShape,
     "c is {extentsA}, not {extentsB}: the intercepts are n-by-H, one column per step, with "
     "n = size(A, 1) = {n} and H = size(A, 3) = {H}; c = [] means none."},
    {&kHistoryShape,
     "Ylast is {extentsA}, not {extentsB}: the last observed values are n-by-p, oldest first, "
     "with n = size(A, 1) = {n} and p = {p}."},
    {&kShockShape,
     "U is {extentsA}, not {extentsB}: the shocks are n-by-H, one column per step, with n = "
     "size(A, 1) = {n} and H = size(A, 3) = {H}."},
    {&kPathGrowth, kAllocatesOnly},
};
constexpr SiteWordsTable kForecastWords = wordsTable(kWords);
const SiteWordsTable* const kTables[] = {&kForecastWords, &kCoefficientLayoutWords,
                                         &kLoopOverflowWords};

bool isNone(const emxDynArray_real_T* array) {
  return array->numDims == 2 && array->size[0] == 0 && array->size[1] == 0;
}

// Y(:, h) for h = 1 .. H, in the order tvvar/tvvar_forecast.h states.
void simulatePath(const CallFrame* frame, int32_T n, int32_T p, int32_T H, const real_T* A,
                  const real_T* c, const real_T* Ylast, const real_T* U, real_T* Y) {
  const int64_t block = int64_t(n) * n;
  for (int32_T h = 0; h < H; ++h) {
    real_T* y = Y + int64_t(n) * h;
    if (c != nullptr) {
      for (int32_T r = 0; r < n; ++r) y[r] = c[int64_t(n) * h + r];
    } else {
      for (int32_T r = 0; r < n; ++r) y[r] = 0.0;
    }
    const real_T* coefficients = A + block * p * h;
    for (int32_T j = 1; j <= p; ++j) {
      // y_{T+h-j}: a value of the path once h - j >= 0, else an observed one.
      const real_T* lagged =
          h >= j ? Y + int64_t(n) * (h - j) : Ylast + int64_t(n) * (p + h - j);
      addLagProducts(n, 1, coefficients + block * (j - 1), lagged, 0, y);
    }
    const real_T* u = U + int64_t(n) * h;
    for (int32_T r = 0; r < n; ++r) y[r] += u[r];
    pollInterrupt(frame);
  }
}

}  // namespace

void tvvar_forecast(const CallFrame* frame, const emxDynArray_real_T* A, real_T p,
                    const emxDynArray_real_T* c, const emxDynArray_real_T* Ylast,
                    const emxDynArray_real_T* U, emxDynArray_real_T* Y) {
  const CallWords words{moduleWords(kTables),
                        {{"n", real_T(A->size[0])}, {"p", p}, {"H", real_T(periodsOf(A))}}};
  const CallWordsScope described(frame, words);
  const CallFrame layoutFrame = nestedFrame(frame, &kLayoutCall);
  const CoefficientLayout layout = readCoefficientLayout(&layoutFrame, A, p);
  const int32_T n = layout.n;
  const int32_T H = layout.T;
  const int32_T steps[2] = {n, H};
  const int32_T lags[2] = {n, layout.p};
  if (!isNone(c)) checkSizeEqND(c->size, steps, kInterceptShape, frame);
  checkSizeEqND(Ylast->size, lags, kHistoryShape, frame);
  checkSizeEqND(U->size, steps, kShockShape, frame);
  resize2D(frame, Y, n, H, &kPathGrowth, "Y");
  simulatePath(frame, n, layout.p, H, A->data, isNone(c) ? nullptr : c->data, Ylast->data,
               U->data, Y->data);
}
