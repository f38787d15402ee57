#include "coefficients/tilmar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "coefficients/eye.h"
#include "coefficients/weight_block.h"
#include "coefficients/weight_recursion.h"
#include "coefficients/weight_row_assignment.h"
#include "runtime/checks/checks.h"
#include "runtime/storage/dyn_array.h"
#include "runtime/storage/heap_reference_stack.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr SiteSource kTilmarSource{"tilmar", ENTRY_POINT_FILE("tilmar")};
constexpr SiteSource kEyeSource{"eye", EYE_FILE};
constexpr SiteSource kSizeArgSource{"eml_assert_valid_size_arg", SIZE_ARG_FILE};

constexpr CallSiteInfo kEyeCall = kTilmarSource.call(5);
constexpr CallSiteInfo kSizeArgCall = kEyeSource.call(39);

constexpr ErrorSiteInfo kNonIntegerSize = kSizeArgSource.error(50, 23);
constexpr ErrorSiteInfo kMaxSize = kSizeArgSource.error(56, 15);
constexpr ErrorSiteInfo kGrowth = kTilmarSource.error(1, 25);
// The growth of the outputs, apart from the work arrays' so that its
// failures are told in the caller's terms.
constexpr ErrorSiteInfo kOutputGrowth = kTilmarSource.error(1, 25);
constexpr ErrorSiteInfo kOutputCapacity = kTilmarSource.error(1, 25);
constexpr ErrorSiteInfo kLoopRange = kTilmarSource.error(8, 1);
constexpr ErrorSiteInfo kPhiCreation = kTilmarSource.error(10, 5);
constexpr ErrorSiteInfo kBetaCreation = kTilmarSource.error(12, 5);
constexpr ErrorSiteInfo kBetaLengthRange = kTilmarSource.error(12, 20);

constexpr ValueSiteInfo kEyeRows = kEyeSource.nonNegative(88, 11);
constexpr ValueSiteInfo kEyeColumns = kEyeSource.nonNegative(88, 13);
constexpr ValueSiteInfo kXbetaRows = kTilmarSource.integer(6, 15);
constexpr ValueSiteInfo kXbetaColumns = kTilmarSource.integer(6, 17);
constexpr ValueSiteInfo kBlockIndexValue = kTilmarSource.integer(10, 11);
constexpr ValueSiteInfo kBetaLengthSign = kTilmarSource.nonNegative(12, 20);
constexpr ValueSiteInfo kBetaLengthValue = kTilmarSource.integer(12, 20);
constexpr ValueSiteInfo kUnitPositionValue = kTilmarSource.integer(13, 5);

constexpr SizeSiteInfo kBlockIndexShape = kTilmarSource.size(-1, 10, 11);
constexpr SizeSiteInfo kXbetaAssignment = kTilmarSource.size(-1, 27, 5);
constexpr SizeSiteInfo kBAssignment = kTilmarSource.size(-1, 29, 9);

constexpr BoundsSiteInfo kBlockElement = kTilmarSource.bounds(10, 11, "phivec");
constexpr BoundsSiteInfo kUnitPosition = kTilmarSource.bounds(13, 5, "beta");
constexpr BoundsSiteInfo kRecursionWindow = kTilmarSource.bounds(17, 28, "beta");
constexpr BoundsSiteInfo kRecursionTarget = kTilmarSource.bounds(17, 9, "beta");
constexpr BoundsSiteInfo kTailWindow = kTilmarSource.bounds(19, 30, "beta");
constexpr BoundsSiteInfo kCutRange = kTilmarSource.bounds(26, 12, "beta");
constexpr BoundsSiteInfo kTrailingSource = kTilmarSource.bounds(27, 20, "beta");
constexpr BoundsSiteInfo kXbetaColumn = kTilmarSource.bounds(27, 13, "Xbeta");
constexpr BoundsSiteInfo kXbetaRow = kTilmarSource.bounds(27, 11, "Xbeta");
constexpr BoundsSiteInfo kLeadingSource = kTilmarSource.bounds(29, 24, "beta");
constexpr BoundsSiteInfo kBColumn = kTilmarSource.bounds(29, 13, "B");
constexpr BoundsSiteInfo kBRow = kTilmarSource.bounds(29, 11, "B");

// What each site tells the caller when its check fails. {T} is
// numel(phivec) / s, the number of periods.
constexpr SiteWords kTilmarWords[] = {
    {&kNonIntegerSize,
     "phivec has {numel(phivec)|element}, not a whole number of periods of s = {s}: the "
     "number of periods numel(phivec) / s = {T} must be a whole number."},
    {&kMaxSize,
     "phivec has {numel(phivec)|element} in periods of s = {s}, so T = {T|period}: the "
     "T-by-T outputs Xbeta and B would exceed 2147483647 elements (T may be at most 46340)."},
    {&kEyeRows,
     "s = {s} must be positive: with {numel(phivec)|element} in phivec it gives T = {T} "
     "periods."},
    {&kEyeColumns,
     "s = {s} must be positive: with {numel(phivec)|element} in phivec it gives T = {T} "
     "periods."},
    {&kXbetaRows, "The number of periods T = {T} must be a whole number (internal guard)."},
    {&kXbetaColumns, "The number of periods T = {T} must be a whole number (internal guard)."},
    {&kBlockIndexValue,
     "s = {s} must be a whole number: a period's block of phivec would start at position "
     "{value}."},
    {&kBetaLengthSign,
     "The weight row of s + T = {value|position} would be negative (internal guard; s = {s}, "
     "T = {T})."},
    {&kBetaLengthValue,
     "s = {s} must be a whole number: each period's weight row would have s + numel(phivec) / s "
     "= {value|position}."},
    {&kUnitPositionValue, "s = {s} must be a whole number: the unit weight stands at position s."},
    {&kBetaLengthRange,
     "s = {s} and T = {T|period} give weight rows of s + T positions, more than the largest "
     "extent 2147483647: s must be smaller."},
    {&kLoopRange, "The periods 1:T must number T = {T} (internal guard)."},
    {&kBlockIndexShape,
     "s = {s} must be a whole number: with the {numel(phivec)|element} of phivec it gives "
     "T = {T} periods, each a block of floor(s - 1) + 1 = 0 coefficients."},
    {&kBlockElement,
     "A period's block reads phivec({index}), beyond its {high|element} (internal guard; "
     "s = {s})."},
    {&kUnitPosition,
     "The unit weight at position s = {s} lies beyond the weight row's {high|position} "
     "(internal guard)."},
    {&kRecursionWindow,
     "The weight recursion reads beta({index}) of a row of {high|position} (internal guard)."},
    {&kRecursionTarget,
     "The weight recursion writes beta({index}) of a row of {high|position} (internal guard)."},
    {&kTailWindow,
     "The 16-weight tail reads beta({index}) of a row of {high|position} (internal guard)."},
    {&kCutRange,
     "The kept weights end at beta({index}) of a row of {high|position} (internal guard)."},
    {&kTrailingSource, kXbetaRowSentences.source},
    {&kXbetaColumn, kXbetaRowSentences.column},
    {&kXbetaRow, kXbetaRowSentences.row},
    {&kLeadingSource, kBRowSentences.source},
    {&kBColumn, kBRowSentences.column},
    {&kBRow, kBRowSentences.row},
    {&kXbetaAssignment, kXbetaRowSentences.assignment},
    {&kBAssignment, kBRowSentences.assignment},
    {&kOutputCapacity,
     "phivec has {numel(phivec)|element} in periods of s = {s}, so T = {T|period}: the "
     "T-by-T outputs Xbeta and B grow by doubling their storage from 16 elements, which "
     "passes 2147483647 elements once T passes 32768 (T may be at most 32768)."},
    {&kOutputGrowth,
     "phivec has {numel(phivec)|element} in periods of s = {s}, so T = {T|period}: the "
     "T-by-T outputs Xbeta and B do not fit in the memory this process can obtain."},
    {&kGrowth, kAllocatesOnly},
    {&kPhiCreation, kAllocatesOnly},
    {&kBetaCreation, kAllocatesOnly},
};

constexpr SiteWordsTable kTilmarTable = wordsTable(kTilmarWords);
const SiteWordsTable* const kTilmarTables[] = {&kTilmarTable, &kLoopOverflowWords};

const RowAssignmentSites kXbetaRowSites = {kTrailingSource, kXbetaColumn, kXbetaRow,
                                           kXbetaAssignment};
const RowAssignmentSites kBRowSites = {kLeadingSource, kBColumn, kBRow, kBAssignment};
const WeightRecursionSites kRecursionSites = {kRecursionWindow, kRecursionTarget, kTailWindow};

// The work arrays of one period of a group; beta is cut in place.
struct PeriodArrays {
  emxDynArray_real_T* phi;
  emxDynArray_real_T* beta;
  // Leading elements of beta's storage that may be nonzero: a period
  // clears only these.
  int32_T betaDirty;
};

// The work arrays of one call: a group of periods is expanded at once, and
// the rows' weights wait in the block until it is written.
struct WorkArrays {
  PeriodArrays periods[kWeightRecursionGroup];
  WeightBlock block;
};

// eye(T)'s size checks, at tilmar's own sites.
const IdentitySizeSites kIdentitySizeSites = {kSizeArgCall, &kNonIntegerSize, kMaxSize, &kEyeRows,
                                              &kEyeColumns};

// T = n / s passes eye(T)'s size checks, and the weight row's length
// s + T must fit an extent (only then is T at least 1, where eye's sign
// checks pass). Then B <- eye(T) and Xbeta <- zeros(T, T).
void initialiseOutputs(const CallFrame* frame, const CallFrame* eyeFrame, real_T s, real_T T,
                       emxDynArray_real_T* Xbeta, emxDynArray_real_T* B) {
  checkIdentitySize(eyeFrame, T, kIdentitySizeSites);
  if (T >= 1.0) checkExtent(s + T, kBetaLengthRange, frame, "weight row length s + T");
  const int64_t numel = int64_t(T) * int64_t(T);
  if (grownCapacity(numel) > INT32_MAX) {
    raiseCapacityOverflow(eyeFrame, &kOutputCapacity, "B", numel, grownCapacity(numel));
  }
  fillIdentity(eyeFrame, toInt32(T), B, kOutputGrowth, "B");

  const int32_T rows = checkInteger(T, kXbetaRows, frame);
  const int32_T columns = checkInteger(T, kXbetaColumns, frame);
  resizeZeros2D(frame, Xbeta, rows, columns, &kOutputGrowth, "Xbeta");
}

// phi <- phivec((i - 1) * s + (1 : L)).
void takeBlock(const CallFrame* frame, const emxDynArray_real_T* phivec, real_T s, int32_T i,
               int32_T L, emxDynArray_real_T* phi) {
  const int32_T n = phivec->size[0];
  emlrtVectorVectorIndexCheckR2012b(n, 1, 1, L, &kBlockIndexShape, frame);
  resize2D(frame, phi, 1, L, &kGrowth);
  for (int32_T j = 1; j <= L; ++j) {
    const real_T position = real_T(j) + real_T(i - 1) * s;
    const int32_T index = checkBounds(checkInteger(position, kBlockIndexValue, frame), n,
                                      kBlockElement, frame);
    phi->data[j - 1] = phivec->data[index - 1];
  }
}

// The weight positions that have been computed.
struct Expansion {
  int32_T unit;  // position s of psi0
  int32_T last;  // position of the last weight computed
};

// Sets up beta for the period's weights: s - 1 leading zeros, the unit
// weight at position s, and zeros after it, which the recursion replaces
// by psi1, psi2, ... until the tail mean drops below 1e-10 or the row is
// full.
WeightRecursionRow prepareWeights(const CallFrame* frame, real_T s, real_T T,
                                  PeriodArrays& work) {
  emxDynArray_real_T* beta = work.beta;
  const emxDynArray_real_T* phi = work.phi;
  const int32_T L = phi->size[1];

  const real_T betaLength = s + T;
  checkNonNegative(betaLength, kBetaLengthSign, frame);
  const int32_T length = checkInteger(betaLength, kBetaLengthValue, frame);
  resize2D(frame, beta, 1, length, &kGrowth);
  real_T* weights = beta->data;
  std::memset(weights, 0, sizeof(real_T) * size_t(std::min(work.betaDirty, length)));
  const int32_T unit =
      checkBounds(checkInteger(s, kUnitPositionValue, frame), length, kUnitPosition, frame);
  weights[unit - 1] = 1.0;

  return WeightRecursionRow{{phi->data, 1, L}, weights, length, unit, length};
}

// Where the weights of a cut row lie, and how many of them, from the
// first on, may be nonzero.
struct CutRow {
  const real_T* weights;
  int32_T nonzero;
};

// beta <- beta(first : last). The weights stay in place, first - 1
// positions into the storage, rather than moving to its front: only the
// period's row is read from them, no further than the computed ones, and
// the next period clears the storage they lie in.
CutRow cutWeights(const CallFrame* frame, int32_T first, int32_T last,
                  const Expansion& expansion, PeriodArrays& work) {
  emxDynArray_real_T* beta = work.beta;
  checkBounds(first, beta->size[1], kCutRange, frame);
  checkBounds(last, beta->size[1], kCutRange, frame);
  const real_T* kept = beta->data + (first - 1);  // shrinking keeps the storage
  resize2D(frame, beta, 1, last - first + 1, &kGrowth);
  return CutRow{kept, expansion.last - first + 1};
}

}  // namespace

void tilmar(const CallFrame* frame, const emxDynArray_real_T* phivec, real_T s,
            emxDynArray_real_T* Xbeta, emxDynArray_real_T* B) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  const CallFrame eyeFrame = nestedFrame(frame, &kEyeCall);

  const real_T T = real_T(phivec->size[0]) / s;
  const CallWords words{moduleWords(kTilmarTables),
                        {{"numel(phivec)", real_T(phivec->size[0])}, {"s", s}, {"T", T}}};
  const CallWordsScope described(frame, words);
  initialiseOutputs(frame, &eyeFrame, s, T, Xbeta, B);
  const int32_T periods = toInt32(T);
  emlrtForLoopVectorCheckR2012b(1.0, 1.0, T, kDoubleClassId, periods, &kLoopRange, frame);

  WorkArrays work{};
  for (PeriodArrays& period : work.periods) {
    emxInit_real_T(frame, &period.phi, 2, &kPhiCreation, true);
    emxInit_real_T(frame, &period.beta, 2, &kBetaCreation, true);
  }
  emxInit_real_T(frame, &work.block.rows, 2, &kGrowth, true);

  const int32_T L = periods >= 1 ? toInt32(muDoubleScalarFloor(s - 1.0) + 1.0) : 0;
  if (periods >= 1) reserveWeightBlock(frame, periods, work.block, kGrowth);
  guardCountedLoop(frame, periods);
  // Periods first .. first + count - 1 at a time: their blocks of phivec
  // and their rows are set up in turn, their recursions run together, and
  // then each is cut, checked and held in turn. A check can fail in the
  // first period's set-up only (a whole s, which its unit position check
  // demands, makes every later block and row valid), so the first failure
  // is the one the periods taken one by one would meet.
  for (int32_T first = 1; first <= periods; first += kWeightRecursionGroup) {
    const int32_T count = std::min(kWeightRecursionGroup, periods - first + 1);
    WeightRecursionRow rows[kWeightRecursionGroup];
    for (int32_T g = 0; g < count; ++g) {
      takeBlock(frame, phivec, s, first + g, L, work.periods[g].phi);
      rows[g] = prepareWeights(frame, s, T, work.periods[g]);
    }
    int32_T filled[kWeightRecursionGroup];
    expandWeightRecursions(frame, kRecursionSites, rows, count, filled);
    for (int32_T g = 0; g < count; ++g) {
      const int32_T i = first + g;
      PeriodArrays& period = work.periods[g];
      period.betaDirty = filled[g];  // the clearing in prepareWeights covered everything before
      const Expansion expansion{rows[g].unit, filled[g]};
      const CutRow cut = cutWeights(frame, expansion.unit, period.beta->size[1], expansion, period);
      checkWeightRowAssignment(frame, Xbeta, i, 1, i, period.beta, periods + 2 - i, periods + 1,
                               kXbetaRowSites);
      if (periods > i) {
        checkWeightRowAssignment(frame, B, i, i + 1, periods, period.beta, 2, periods + 1 - i,
                                 kBRowSites);
      }
      holdWeightRow(work.block, i, cut.weights, cut.nonzero, Xbeta, B);
      pollInterrupt(frame);
    }
  }
  if (periods >= 1) writeWeightBlock(work.block, Xbeta, B);

  emxFree_real_T(&work.block.rows);
  for (int32_T g = kWeightRecursionGroup - 1; g >= 0; --g) {
    emxFree_real_T(&work.periods[g].beta);
    emxFree_real_T(&work.periods[g].phi);
  }
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}
