/*
 * Turns one set of residuals into a new draw of log-volatilities and their mixture indicators.
 * Shapes are checked first, and values only once the work block exists, because the covariance
 * tests need room in it. The logs of the squared residuals then become observations, the indicator
 * draw centres them in place and supplies their variances, and drawStatePath reads both through a
 * model that borrows its pointers from the block and the arguments. A failure on the way is raised
 * at a site record, whose sentence comes from the word tables.
 */
#include "statespace/sv_draw.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/storage/heap_reference_stack.h"
#include "statespace/log_squared_residuals.h"
#include "statespace/mixture_indicators.h"
#include "statespace/state_space.h"
#include "statespace/sv_draw_arguments.h"

namespace {

constexpr SiteSource kSource{"sv_draw", "statespace/sv_draw.cpp"};

// The calls of the checks and of the transform, in the kernel's order.
constexpr CallSiteInfo kShapesCall = kSource.call(__LINE__);
constexpr CallSiteInfo kOffsetCall = kSource.call(__LINE__);
constexpr CallSiteInfo kMixtureCall = kSource.call(__LINE__);
constexpr CallSiteInfo kValuesCall = kSource.call(__LINE__);
constexpr CallSiteInfo kTransformCall = kSource.call(__LINE__);

// The work arrays (created, then grown) and the results.
constexpr ErrorSiteInfo kWorkCreation = kSource.error(__LINE__, 3);
constexpr ErrorSiteInfo kWorkGrowth = kSource.error(__LINE__, 3);
constexpr ErrorSiteInfo kResultGrowth = kSource.error(__LINE__, 3);
// The path draw met a covariance that rounding has left indefinite.
constexpr ErrorSiteInfo kPathFault = kSource.error(__LINE__, 5);

constexpr SiteWords kSentences[] = {
    {&kWorkCreation, kAllocatesOnly},
    {&kWorkGrowth, kAllocatesOnly},
    {&kResultGrowth, kAllocatesOnly},
    {&kPathFault,
     "The path draw met at date {t} a covariance that rounding has left not positive "
     "definite: W, V0 and the mixture's variances are too far apart in scale for double "
     "precision."},
};
constexpr IdentifiedMessage kPathFaultMessage = {
    "sv:NotPositiveDefinite", "A covariance of the path draw is not positive definite."};
constexpr SiteWordsTable kDrawWords = wordsTable(kSentences);
const SiteWordsTable* const kTables[] = {&kDrawWords, &kSvArgumentWords,
                                         &kLogSquaredResidualWords, &kLoopOverflowWords};

// One block of doubles for every work array of the draw: y* (then the
// observations y* - m_s), the variances v2_s, X = I_n, the factor of the
// matrix checks and the path draw's arrays.
struct DrawWork {
  emxDynArray_real_T* block;
  real_T* observations;
  // Column t is the diagonal of Sigma_t, hence the stride of n in the model.
  real_T* variances;
  // One n x n matrix serves all dates, through xStride = 0.
  real_T* identity;
  real_T* factor;
  PathWork path;
};

void openDrawWork(const CallFrame* frame, int32_T n, int32_T T, DrawWork& work) {
  emxInit_real_T(frame, &work.block, 1, &kWorkCreation, true);
  const int64_t dates = int64_t(n) * T;
  const int64_t square = int64_t(n) * n;
  // The model needs at least one date, so empty input gets no path arrays. With n = 2 and T = 0
  // the length is still 8, room for the identity and the factor.
  const int64_t pathLength = dates > 0 ? pathWorkLength(n, n, T) : 0;
  // A count past int64_t comes back as -1. Added to the other terms it could look like a usable
  // length, so one beyond kLargestExtent is handed to checkExtent instead.
  const real_T length = pathLength < 0 ? kLargestExtent + 1.0
                                       : real_T(2 * dates + 2 * square + pathLength);
  checkExtent(length, kWorkGrowth, frame, "work length");
  resize1D(frame, work.block, int32_T(length), &kWorkGrowth);
  // The pointers are taken after the resize, when data has its full length. With n = 2 and T = 3
  // the parts start at 0, 6, 12 and 16, and the path arrays at 20.
  work.observations = work.block->data;
  work.variances = work.observations + dates;
  work.identity = work.variances + dates;
  work.factor = work.identity + square;
  // A step of n + 1 follows the diagonal: n = 3 sets elements 0, 4 and 8. Only the ones are
  // written, so the block has to arrive zeroed.
  for (int64_t k = 0; k < square; k += n + 1) work.identity[k] = 1.0;
  if (dates > 0) work.path = openPathWork(work.factor + square, n, T);
}

}  // namespace

void sv_draw(const CallFrame* frame, const emxDynArray_real_T* E, const emxDynArray_real_T* h,
             const emxDynArray_real_T* W, const emxDynArray_real_T* h0,
             const emxDynArray_real_T* V0, const emxDynArray_real_T* U,
             const emxDynArray_real_T* Z, const emxDynArray_real_T* offset,
             const emxDynArray_real_T* components, emxDynArray_real_T* hDraw,
             emxDynArray_real_T* s) {
  const int32_T n = E->size[0];
  const int32_T T = E->size[1];
  CallWords words{moduleWords(kTables), {{"n", real_T(n)}, {"T", real_T(T)}}};
  const CallWordsScope described(frame, words);
  emlrtHeapReferenceStackEnterFcnR2012b(frame);

  const CallFrame shapesFrame = nestedFrame(frame, &kShapesCall);
  checkSvShapes(&shapesFrame, E, h, W, h0, V0, U, Z);
  const CallFrame offsetFrame = nestedFrame(frame, &kOffsetCall);
  const real_T shift = readOffset(&offsetFrame, words, offset);
  const CallFrame mixtureFrame = nestedFrame(frame, &kMixtureCall);
  const MixtureTable& table = readMixture(&mixtureFrame, words, components);

  DrawWork work{};
  openDrawWork(frame, n, T, work);
  const CallFrame valuesFrame = nestedFrame(frame, &kValuesCall);
  // work.factor is lent as scratch for the factors of W and V0; the path draw does not use it.
  checkSvValues(&valuesFrame, words, E, h, W, h0, V0, U, Z, work.factor);
  // Sizing the results before the test for empty input gives an n x 0 call n x 0 results.
  resize2D(frame, hDraw, n, T, &kResultGrowth, "h");
  resize2D(frame, s, n, T, &kResultGrowth, "s");

  if (int64_t(n) * T > 0) {
    const CallFrame transformFrame = nestedFrame(frame, &kTransformCall);
    logSquaredResiduals(&transformFrame, words, E, shift, work.observations);
    pollInterrupt(frame);
    // work.observations goes in as y* and comes out as y* - m_s, so y* is lost here. The
    // indicators are conditioned on the current h, not on hDraw, which is filled later.
    drawMixtureIndicators(table, int64_t(n) * T, work.observations, h->data, U->data, s->data,
                          work.observations, work.variances);
    pollInterrupt(frame);
    // X_t = I_n for every date, Sigma_t = diag(v2_{s_t}) date by date.
    const StateSpaceModel model{n,       n,        T,       work.observations, work.identity,
                                0,       work.variances, n, true,  W->data,
                                h0->data, V0->data};
    // The filter writes the log-likelihood, but sv_draw does not return it.
    real_T loglik = 0.0;
    const StateSpaceStatus status = drawStatePath(model, work.path, Z->data, hDraw->data, &loglik);
    if (status.fault != StateSpaceFault::None) {
      // status.date already counts from 1, so it fills {t} unchanged.
      words.values[kSvNamedValues] = {"t", real_T(status.date)};
      raiseIdentifiedError(frame, &kPathFault, kPathFaultMessage, 0);
    }
  }
  emxFree_real_T(&work.block);
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}
