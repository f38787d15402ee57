// tvvar_forecast: one simulated path of a time-varying VAR, the steps in
// the order tvvar/tvvar_forecast.h states. The checks of A and p come
// first (readCoefficientLayout), then the shapes of c, Ylast and U, worded
// with the call's n, p and H; the path grows to n x H and each step adds
// its lag sums, intercept and shock.
#include "tvvar/tvvar_forecast.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "tvvar/coefficient_layout.h"
#include "tvvar/lag_product.h"

namespace {

constexpr SiteSource kSource{"tvvar_forecast", "tvvar/tvvar_forecast.cpp"};

// The call of the layout reader.
constexpr CallSiteInfo kLayoutCall = kSource.call(__LINE__);

// c is [] or n x H, Ylast n x p, U n x H; the path's storage.
constexpr SizeSiteInfo kInterceptShape = kSource.size(2, __LINE__, 3);
constexpr SizeSiteInfo kHistoryShape = kSource.size(2, __LINE__, 3);
constexpr SizeSiteInfo kShockShape = kSource.size(2, __LINE__, 3);
constexpr ErrorSiteInfo kPathGrowth = kSource.error(__LINE__, 3);

constexpr SiteWords kWords[] = {
    {&kInterceptShape,
     "c is {extentsA}, not {extentsB}: the intercepts are n-by-H, one column per step, with "
     "n = size(A, 1) = {n} and H = {H|step} (the periods of A); c = [] means none."},
    {&kHistoryShape,
     "Ylast is {extentsA}, not {extentsB}: the last observed values are n-by-p, oldest first, "
     "with n = size(A, 1) = {n} and p = {p}."},
    {&kShockShape,
     "U is {extentsA}, not {extentsB}: the shocks are n-by-H, one column per step, with n = "
     "size(A, 1) = {n} and H = {H|step} (the periods of A)."},
    {&kPathGrowth, kAllocatesOnly},
};
constexpr SiteWordsTable kForecastWords = wordsTable(kWords);
const SiteWordsTable* const kTables[] = {&kForecastWords, &kCoefficientLayoutWords,
                                         &kLoopOverflowWords};

// Both extents must be 0: a 0-by-5 c is not taken as none and goes on to the size check.
bool isNone(const emxDynArray_real_T* array) {
  return array->size[0] == 0 && array->size[1] == 0;
}

// Y(:, h) for h = 1 .. H, in the order tvvar/tvvar_forecast.h states.
void simulatePath(const CallFrame* frame, const CoefficientLayout& layout,
                  const emxDynArray_real_T* A, const real_T* c, const real_T* Ylast,
                  const real_T* U, real_T* Y) {
  const int32_T n = layout.n;
  const int32_T p = layout.p;
  // Widened before the multiplication, since n * n can pass the 32-bit range: n = 50000 gives
  // 2500000000.
  const int64_t block = int64_t(n) * n;
  for (int32_T h = 0; h < layout.periods; ++h) {
    real_T* y = Y + int64_t(n) * h;
    const real_T* coefficients = periodLags(A, layout, h);
    // y_{T+h-j} is a value of the path for j <= h, an observed one after.
    const int32_T fromPath = h < p ? h : p;
    const real_T* intercept = c != nullptr ? c + int64_t(n) * h : nullptr;
    // The shocks are added last, by the call that completes the lag sums.
    const real_T* u = U + int64_t(n) * h;
    // Lag 1 is the column just before y, and the stride of -n steps back one column per lag. At h
    // = 0 there is no such column, so the call is skipped. The shock goes in here only when these
    // lags are all p of them; otherwise the second call adds it, once.
    if (fromPath > 0) {
      addLagProducts(n, fromPath, coefficients, y - n, -n, intercept, y,
                     fromPath == p ? u : nullptr);
    }
    // The remaining lags start at the last column of Ylast and run backwards. With p = 3 and h =
    // 1, lag 1 came from column 0 of Y, and lags 2 and 3 read columns 2 and 1 of Ylast. The sum
    // resumes from y if the first call ran, else from the intercept.
    if (fromPath < p) {
      const real_T* start = fromPath > 0 ? y : intercept;
      addLagProducts(n, p - fromPath, coefficients + block * fromPath,
                     Ylast + int64_t(n) * (p - 1), -n, start, y, u);
    }
    pollInterrupt(frame);
  }
}

}  // namespace

void tvvar_forecast(const CallFrame* frame, const emxDynArray_real_T* A, real_T p,
                    const emxDynArray_real_T* c, const emxDynArray_real_T* Ylast,
                    const emxDynArray_real_T* U, emxDynArray_real_T* Y) {
  CallWords words{moduleWords(kTables), {}};
  int named = layoutCallValues(A, p, words.values);
  const CallWordsScope described(frame, words);
  const CallFrame layoutFrame = nestedFrame(frame, &kLayoutCall);
  const CoefficientLayout layout = readCoefficientLayout(&layoutFrame, A, p);
  words.values[named++] = {"n", real_T(layout.n)};
  words.values[named++] = {"H", real_T(layout.periods)};

  const int32_T steps[2] = {layout.n, layout.periods};
  const int32_T lags[2] = {layout.n, layout.p};
  if (!isNone(c)) checkSizeEqND(c->size, steps, kInterceptShape, frame);
  checkSizeEqND(Ylast->size, lags, kHistoryShape, frame);
  checkSizeEqND(U->size, steps, kShockShape, frame);
  resizeExactly2D(frame, Y, layout.n, layout.periods, &kPathGrowth, "Y");
  simulatePath(frame, layout, A, isNone(c) ? nullptr : c->data, Ylast->data, U->data, Y->data);
}
