/*
 * Fills three weight matrices by walking the periods 1 to T + horizon and keeping, for each, a
 * running product of companion matrices whose (1, 1) element supplies the next weight. tilmarn
 * first settles sizes and counts, then prepares the outputs, stacks the two coefficient inputs
 * into one array and reuses a single set of work arrays for all periods. Within a period the order
 * is fixed: build the start matrix, reset beta from it, multiply the later rows on, and only then
 * copy beta into an output row. The site constants mark where checks fail, and the words table
 * pairs them with the messages the caller sees.
 */
#include "coefficients/tilmarn.h"

#include <algorithm>
#include <cstdint>

#include "coefficients/companion_matrix.h"
#include "coefficients/eye.h"
#include "coefficients/premultiply.h"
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

constexpr SiteSource kTilmarnSource{"tilmarn", ENTRY_POINT_FILE("tilmarn")};

constexpr CallSiteInfo kOutputEyeCall = kTilmarnSource.call(6);
constexpr CallSiteInfo kSizeArgCall = SiteSource{"eye", EYE_FILE}.call(39);
constexpr CallSiteInfo kStartEyeCall = kTilmarnSource.call(15);
constexpr CallSiteInfo kStepEyeCall = kTilmarnSource.call(22);
constexpr CallSiteInfo kProductCall = kTilmarnSource.call(24);

// Belongs to the size check of the identity, not to the kernel's own source. It marks the limit on
// T * T: 46340 * 46340 = 2147395600 still fits 32 bits, 46341 * 46341 = 2147488281 does not.
constexpr ErrorSiteInfo kMaxSize =
    SiteSource{"eml_assert_valid_size_arg", SIZE_ARG_FILE}.error(56, 15);
constexpr ErrorSiteInfo kGrowth = kTilmarnSource.error(1, 33);
// The growth of the outputs, apart from the work arrays' so that its
// failures are told in the caller's terms.
constexpr ErrorSiteInfo kOutputGrowth = kTilmarnSource.error(1, 33);
// Holds the same position as the two growth sites above but must stay a separate object: the words
// table refers to sites by address, which is how one position can carry three different messages.
constexpr ErrorSiteInfo kOutputCapacity = kTilmarnSource.error(1, 33);
constexpr ErrorSiteInfo kHorizonExtent = kTilmarnSource.error(8, 17);
constexpr ErrorSiteInfo kColumnExtent = kTilmarnSource.error(8, 25);
// Serves two steps, the early test of T + E and the creation of phimatl, so its words have to suit
// both.
constexpr ErrorSiteInfo kStackCreation = kTilmarnSource.error(9, 1);
// Used twice as well: for the early test of T + horizon and for the range check just before the
// period loop.
constexpr ErrorSiteInfo kPeriodRange = kTilmarnSource.error(11, 1);
constexpr ErrorSiteInfo kFCreation = kTilmarnSource.error(13, 9);
constexpr ErrorSiteInfo kBetaCreation = kTilmarnSource.error(17, 5);
constexpr ErrorSiteInfo kStepRange = kTilmarnSource.error(18, 5);
constexpr ErrorSiteInfo kStepCreation = kTilmarnSource.error(20, 13);

// Signs and whole numbers have separate sites because they are tested one after the other: a
// horizon of -1 fails here, while 2.5 passes here and fails at the next site.
constexpr ValueSiteInfo kHorizonSign = kTilmarnSource.nonNegative(8, 17);
constexpr ValueSiteInfo kHorizonValue = kTilmarnSource.integer(8, 17);
constexpr ValueSiteInfo kColumnsSign = kTilmarnSource.nonNegative(8, 25);
constexpr ValueSiteInfo kColumnsValue = kTilmarnSource.integer(8, 25);
constexpr ValueSiteInfo kStartOrderSign = kTilmarnSource.nonNegative(15, 43);
constexpr ValueSiteInfo kStepOrderSign = kTilmarnSource.nonNegative(22, 50);
// M + 1 has already passed the column checks by the time a row is copied, so this site and
// kCopiedLength only guard against the code around them changing.
constexpr ValueSiteInfo kCopiedLengthValue = kTilmarnSource.integer(29, 26);

constexpr SizeSiteInfo kStackColumns = kTilmarnSource.size(2, 9, 11);
constexpr SizeSiteInfo kStartIdentityRows = kTilmarnSource.size(1, 15, 27);
constexpr SizeSiteInfo kStartRowColumns = kTilmarnSource.size(2, 15, 13);
constexpr SizeSiteInfo kStepIdentityRows = kTilmarnSource.size(1, 22, 34);
constexpr SizeSiteInfo kStepRowColumns = kTilmarnSource.size(2, 22, 18);
constexpr SizeSiteInfo kBetamatAssignment = kTilmarnSource.size(-1, 29, 9);
constexpr SizeSiteInfo kXbetaAssignment = kTilmarnSource.size(-1, 32, 9);
constexpr SizeSiteInfo kBAssignment = kTilmarnSource.size(-1, 35, 9);

// The start sites concern row i of the stacked coefficients and the step sites row i + j, so a
// message can name the row that was really asked for.
constexpr BoundsSiteInfo kStartElement = kTilmarnSource.bounds(13, 13, "phimatl");
constexpr BoundsSiteInfo kStartRow = kTilmarnSource.bounds(15, 22, "phimatl");
constexpr BoundsSiteInfo kFirstWeight = kTilmarnSource.bounds(17, 39, "beta");
constexpr BoundsSiteInfo kStepElement = kTilmarnSource.bounds(20, 18, "phimatl");
constexpr BoundsSiteInfo kStepRow = kTilmarnSource.bounds(22, 27, "phimatl");
// The check that limits M: the weight row has T + 1 entries and the last product needs entry M +
// 2.
constexpr BoundsSiteInfo kStepWeight = kTilmarnSource.bounds(25, 9, "beta");
constexpr BoundsSiteInfo kCopiedLength = kTilmarnSource.bounds(29, 26, "beta");
constexpr BoundsSiteInfo kBetamatRow = kTilmarnSource.bounds(29, 17, "betamat");
constexpr BoundsSiteInfo kTrailingSource = kTilmarnSource.bounds(32, 24, "beta");
constexpr BoundsSiteInfo kXbetaColumn = kTilmarnSource.bounds(32, 17, "Xbeta");
constexpr BoundsSiteInfo kXbetaRow = kTilmarnSource.bounds(32, 15, "Xbeta");
constexpr BoundsSiteInfo kLeadingSource = kTilmarnSource.bounds(35, 24, "beta");
constexpr BoundsSiteInfo kBColumn = kTilmarnSource.bounds(35, 13, "B");
constexpr BoundsSiteInfo kBRow = kTilmarnSource.bounds(35, 11, "B");

// What each site tells the caller when its check fails. {T} and {s} are
// the rows and columns of phimat, {E} the rows of ephimat, {needed} the
// rows of ephimat the call needs: horizon, plus M when M >= 1.
constexpr SiteWords kTilmarnWords[] = {
    {&kMaxSize,
     "phimat has {T|row}: the T-by-T outputs Xbeta and B would exceed 2147483647 elements "
     "(size(phimat, 1) may be at most 46340)."},
    {&kHorizonExtent, "horizon = {horizon} is larger than the largest extent 2147483647."},
    {&kColumnExtent,
     "M = {M} gives betamat M + 1 columns, more than the largest extent 2147483647."},
    {&kStackCreation,
     "phimat and ephimat have {T} + {E} rows together, more than the largest extent "
     "2147483647."},
    {&kPeriodRange,
     "size(phimat, 1) + horizon = {T} + {horizon} periods, more than the largest count "
     "2147483647."},
    {&kStepRange, "The product steps 1:M must number M = {M} (internal guard)."},
    {&kHorizonSign, "horizon = {horizon} must be a whole number of 0 or more."},
    {&kHorizonValue, "horizon = {horizon} must be a whole number."},
    {&kColumnsSign, "M = {M} must be -1 or more: betamat has M + 1 = {value|column}."},
    {&kColumnsValue, "M = {M} must be a whole number: betamat has M + 1 = {value|column}."},
    {&kStackColumns,
     "phimat has {s|column} but ephimat has {columns(ephimat)}: both hold one period's "
     "coefficients per row, so their column counts must agree."},
    {&kStartOrderSign,
     "phimat has no columns: every period needs at least one coefficient (size(phimat, 2) = "
     "{s})."},
    {&kStepOrderSign,
     "phimat has no columns: every period needs at least one coefficient (size(phimat, 2) = "
     "{s})."},
    {&kStartElement,
     "ephimat is too short: size(ephimat, 1) = {E}, fewer than the {needed|row} that horizon = "
     "{horizon} and M = {M} need (horizon, plus M when M >= 1); row {index} of [phimat; "
     "ephimat] lies beyond its {high|row}."},
    {&kStartRow,
     "ephimat is too short: size(ephimat, 1) = {E}, fewer than the {needed|row} that horizon = "
     "{horizon} and M = {M} need (horizon, plus M when M >= 1); row {index} of [phimat; "
     "ephimat] lies beyond its {high|row}."},
    {&kStepElement,
     "ephimat is too short: size(ephimat, 1) = {E}, fewer than the {needed|row} that horizon = "
     "{horizon} and M = {M} need (horizon, plus M when M >= 1); row {index} of [phimat; "
     "ephimat] lies beyond its {high|row}."},
    {&kStepRow,
     "ephimat is too short: size(ephimat, 1) = {E}, fewer than the {needed|row} that horizon = "
     "{horizon} and M = {M} need (horizon, plus M when M >= 1); row {index} of [phimat; "
     "ephimat] lies beyond its {high|row}."},
    {&kFirstWeight,
     "phimat has no rows: the out-of-sample weights of horizon = {horizon|period} need at "
     "least one in-sample period."},
    {&kStepWeight,
     "M = {M} must be smaller than the {T|row} of phimat: a period's weight row holds only "
     "size(phimat, 1) + 1 = {high|weight}."},
    {&kCopiedLengthValue, "M + 1 = {value} must be a whole number (internal guard; M = {M})."},
    {&kCopiedLength,
     "A row of betamat copies beta({index}) of {high|weight} (internal guard; M = {M})."},
    {&kBetamatRow, "Row {index} of betamat is written, which has {high|row} (internal guard)."},
    {&kBetamatAssignment,
     "A row of betamat of size {extentsA} receives weights of size {extentsB} (internal guard)."},
    {&kStartIdentityRows,
     "The companion matrix's identity has {extentsA} rows, not {extentsB} (internal guard)."},
    {&kStepIdentityRows,
     "The companion matrix's identity has {extentsA} rows, not {extentsB} (internal guard)."},
    {&kStartRowColumns,
     "The companion matrix's rows have {extentsA} and {extentsB} columns (internal guard)."},
    {&kStepRowColumns,
     "The companion matrix's rows have {extentsA} and {extentsB} columns (internal guard)."},
    {&kTrailingSource, kXbetaRowSentences.source},
    {&kXbetaColumn, kXbetaRowSentences.column},
    {&kXbetaRow, kXbetaRowSentences.row},
    {&kXbetaAssignment, kXbetaRowSentences.assignment},
    {&kLeadingSource, kBRowSentences.source},
    {&kBColumn, kBRowSentences.column},
    {&kBRow, kBRowSentences.row},
    {&kBAssignment, kBRowSentences.assignment},
    {&kLoopOverflowSite,
     "size(phimat, 1) + horizon = {T} + {horizon} periods: the period loop's 32-bit counter "
     "cannot reach 2147483647, so size(phimat, 1) + horizon may be at most 2147483646."},
    {&kOutputCapacity,
     "phimat has {T|row}: the T-by-T outputs Xbeta and B grow by doubling their storage from "
     "16 elements, which passes 2147483647 elements once T passes 32768 (size(phimat, 1) may "
     "be at most 32768)."},
    {&kOutputGrowth,
     "phimat has {T|row}: the T-by-T outputs Xbeta and B do not fit in the memory this "
     "process can obtain."},
    {&kGrowth, kAllocatesOnly},
    {&kFCreation, kAllocatesOnly},
    {&kBetaCreation, kAllocatesOnly},
    {&kStepCreation, kAllocatesOnly},
};

constexpr SiteWordsTable kTilmarnTable = wordsTable(kTilmarnWords);

// eye(T)'s size checks: T is phimat's row count, so only its element
// count can fail.
const IdentitySizeSites kIdentitySizeSites = {kSizeArgCall, nullptr, kMaxSize, nullptr, nullptr};
const SiteWordsTable* const kTilmarnTables[] = {&kTilmarnTable, &kEyeWords, &kPremultiplyWords,
                                                &kLoopOverflowWords};

// The companion matrix of a period's own row, and of a later row in a
// product step (taken through the coefficient row).
const CompanionSites kStartSites = {kStartElement, kStartOrderSign, kStartEyeCall,
                                    kStartIdentityRows, kStartRow, kStartRowColumns,
                                    kGrowth, false, false};
// The step's matrix is only read between builds (by the product).
const CompanionSites kStepSites = {kStepElement, kStepOrderSign, kStepEyeCall, kStepIdentityRows,
                                   kStepRow, kStepRowColumns, kGrowth, true, true};

// Members are matched by position, and the first three share one type, so swapped entries would
// compile and report the wrong index to the caller.
const RowAssignmentSites kXbetaRowSites = {kTrailingSource, kXbetaColumn, kXbetaRow,
                                           kXbetaAssignment};
const RowAssignmentSites kBRowSites = {kLeadingSource, kBColumn, kBRow, kBAssignment};

// The work arrays of one call, created once and resized as needed.
struct WorkArrays {
  emxDynArray_real_T* phimatl;  // phimat stacked on ephimat
  // Starts as the companion matrix of row i and is overwritten by each product; only its (1, 1)
  // element is read in this code.
  emxDynArray_real_T* F;        // running product of the period
  // One row of T + 1 entries, reset at the start of each period, so a period's weights must be
  // copied out before the next begins.
  emxDynArray_real_T* beta;     // the period's weight row
  emxDynArray_real_T* step;     // companion matrix of the product step
  ProductWork product;
  // One scratch set serves both the start matrix and the step matrices; tilmarn creates its arrays
  // before the first build and frees them after the loop.
  CompanionWork companion;
};

// NaN fails the first comparison. Infinity needs its own test because its floor equals itself and
// it would otherwise pass as whole.
bool isWholeNonNegative(real_T value) {
  return value >= 0.0 && !muDoubleScalarIsInf(value) && muDoubleScalarFloor(value) == value;
}

// horizon, M + 1, T + E and T + horizon become extents and loop counts;
// whole numbers among them that do not fit 32 bits are rejected before
// any extent is set, each at the site of its first use. A count is tested
// only when the input checks that precede that use pass, so an input with
// several faults still fails at the first of them.
void rejectCountsBeyondInt32(const CallFrame* frame, const emxDynArray_real_T* phimat,
                             const emxDynArray_real_T* ephimat, real_T M, real_T horizon) {
  if (!isWholeNonNegative(horizon)) return;  // the checks at (8, 17) report it
  // Runs only for whole values, so a horizon of 2.5 is left to the integer check, which has the
  // fitting message.
  checkExtent(horizon, kHorizonExtent, frame, "count horizon");
  // M = -1 is accepted and gives zero columns, so it is M + 1 that must be whole and non-negative,
  // not M.
  const real_T columns = M + 1.0;
  if (!isWholeNonNegative(columns)) return;  // the checks at (8, 25) report it
  checkExtent(columns, kColumnExtent, frame, "count M + 1");
  if (phimat->size[1] != ephimat->size[1]) return;  // the stacking reports it
  const real_T T = phimat->size[0];
  // Added in floating point so that the sum cannot wrap: T = 2 with E = 2147483647 gives
  // 2147483649, which a 32-bit sum could not hold. The integer T + E in the stacking relies on
  // this test having passed.
  const real_T stackedRows = T + real_T(ephimat->size[0]);
  checkExtent(stackedRows, kStackCreation, frame, "count T + E");
  // Comes after the T + E test because the stacking precedes the period loop; the order decides
  // which fault is reported first.
  checkExtent(T + horizon, kPeriodRange, frame, "count T + horizon");
}

// B <- eye(T), Xbeta <- zeros(T, T), betamat <- zeros(horizon, M + 1).
void initialiseOutputs(const CallFrame* frame, int32_T T, real_T M, real_T horizon,
                       emxDynArray_real_T* Xbeta, emxDynArray_real_T* B,
                       emxDynArray_real_T* betamat) {
  const CallFrame eyeFrame = nestedFrame(frame, &kOutputEyeCall);
  const int64_t numel = int64_t(T) * int64_t(T);
  // Tests the storage that doubling would reserve, not just the element count. T = 32768 needs
  // 1073741824 elements, exactly a power of two, and fits; T = 32769 needs 1073807361, which
  // doubles up to 2147483648, one more than a 32-bit count holds.
  if (grownCapacity(numel) > INT32_MAX) {
    raiseCapacityOverflow(&eyeFrame, &kOutputCapacity, "B", numel, grownCapacity(numel));
  }
  // The identity supplies the final diagonal of B and the zeros below it: the period loop writes
  // only columns i + 1 to T of row i.
  fillIdentity(&eyeFrame, T, B, kOutputGrowth, "B");

  // Row i of Xbeta later receives columns 1 to i only, so the zeros to the right of the diagonal
  // come from here.
  resizeZeros2D(frame, Xbeta, T, T, &kOutputGrowth, "Xbeta");

  // The inputs are checked only after B and Xbeta are sized, so a T that is too large is reported
  // before a bad horizon or M. The conversions below fit 32 bits because rejectCountsBeyondInt32
  // has already run.
  checkNonNegative(horizon, kHorizonSign, frame);
  const int32_T rows = checkInteger(horizon, kHorizonValue, frame);
  checkNonNegative(M + 1.0, kColumnsSign, frame);
  const int32_T columns = checkInteger(M + 1.0, kColumnsValue, frame);
  resizeZeros2D(frame, betamat, rows, columns, &kGrowth, "betamat");
}

// phimatl <- [phimat; ephimat].
void stackCoefficients(const CallFrame* frame, const emxDynArray_real_T* phimat,
                       const emxDynArray_real_T* ephimat, emxDynArray_real_T* phimatl) {
  // Must come before the copy, which uses the column count of phimat for both inputs and would
  // read outside ephimat if it had fewer columns.
  checkDimSizeEq(phimat->size[1], ephimat->size[1], kStackColumns, frame);
  const int32_T T = phimat->size[0];
  const int32_T E = ephimat->size[0];
  const int32_T s = phimat->size[1];
  resize2D(frame, phimatl, T + E, s, &kGrowth);
  for (int32_T c = 0; c < s; ++c) {
    // Storage is by column, and the stacked stride is T + E while the inputs keep strides T and E.
    // With T = 3, E = 2 and s = 2, ephimat(1, 2) is read at offset 2 and lands at offset 5 + 3 =
    // 8, which is row 4 of column 2.
    real_T* column = phimatl->data + (T + E) * c;
    for (int32_T t = 0; t < T; ++t) column[t] = phimat->data[t + T * c];
    for (int32_T t = 0; t < E; ++t) column[T + t] = ephimat->data[t + E * c];
  }
}

// beta <- [1, F(1,1), 0, ..., 0] with T + 1 entries, F the period's start.
void startWeights(const CallFrame* frame, int32_T T, const emxDynArray_real_T* F,
                  emxDynArray_real_T* beta) {
  resize2D(frame, beta, 1, T + 1, &kGrowth);
  // Clears what the previous period left. Entries past M + 2 are not written by the products, yet
  // the rows of Xbeta and B read as far as entry T + 1, so stale values would show up there.
  std::fill_n(beta->data, T + 1, 0.0);
  beta->data[0] = 1.0;
  // Fails only for T = 0, where beta has a single entry. With horizon = 0 as well there are no
  // periods and this line is not reached.
  checkBounds(2, beta->size[1], kFirstWeight, frame);
  beta->data[1] = F->data[0];
}

// F <- Phi(i + j) * F for j = 1 .. steps; beta(j + 2) <- F(1, 1).
void multiplyForward(const CallFrame* frame, int32_T i, real_T M, int32_T steps,
                     WorkArrays& work) {
  // M and steps must describe the same range: M = 3 goes with 3 steps, and M = -1 or 0 with none.
  emlrtForLoopVectorCheckR2012b(1.0, 1.0, M, kDoubleClassId, steps, &kStepRange, frame);
  const CallFrame productFrame = nestedFrame(frame, &kProductCall);
  guardCountedLoop(frame, steps);
  for (int32_T j = 1; j <= steps; ++j) {
    // Rows past T come from ephimat through the stacking. With T = 5, i = 4 and M = 3 the steps
    // read rows 5, 6 and 7, the last two being rows 1 and 2 of ephimat.
    buildCompanionMatrix(frame, work.phimatl, i + j, kStepSites, work.companion, work.step);
    // The later period's matrix goes on the left. Matrix products do not commute in general, so
    // swapping the operands would change the weights as soon as s exceeds 1.
    premultiply(&productFrame, work.step, work.F, work.product, kGrowth);
    // Entry 1 is the unit weight and entry 2 the start matrix, hence j + 2. With T = 4 the row has
    // 5 entries, so M = 3 just fits, while M = 4 fails at j = 4, which asks for entry 6.
    const int32_T position = checkBounds(j + 2, work.beta->size[1], kStepWeight, frame);
    work.beta->data[position - 1] = work.F->data[0];
    pollInterrupt(frame);
  }
}

// betamat(row, :) <- beta(1 .. M + 1).
void assignBetamatRow(const CallFrame* frame, int32_T row, real_T M, const WorkArrays& work,
                      emxDynArray_real_T* betamat) {
  const emxDynArray_real_T* beta = work.beta;
  int32_T copied = 0;
  // M = -1 leaves nothing to copy, and the length stays 0 to match a betamat without columns.
  if (M + 1.0 >= 1.0) {
    copied = checkInteger(M + 1.0, kCopiedLengthValue, frame);
    // The copy stops at entry M + 1, although the products fill entries up to M + 2. With M = 2
    // the weights 1 to 3 go into betamat and the fourth is left out.
    checkBounds(copied, beta->size[1], kCopiedLength, frame);
  }
  checkBounds(row, betamat->size[0], kBetamatRow, frame);
  const int32_T columns = betamat->size[1];
  const int32_T region[2] = {1, columns};
  const int32_T value[2] = {1, copied};
  // Compares the row's extent with the number of weights before copying; the loop below runs over
  // the columns of betamat and relies on the two being equal.
  emlrtSubAssignSizeCheckR2012b(region, 2, value, 2, &kBetamatAssignment, frame);
  const int32_T rows = betamat->size[0];
  // Elements of one row lie a full column apart. With horizon = 4, row 2 and c = 2 the target is
  // offset 1 + 4 * 2 = 9.
  for (int32_T c = 0; c < columns; ++c) betamat->data[(row - 1) + rows * c] = beta->data[c];
}

}  // namespace

// The order of the steps below also decides which fault is reported when an input has several:
// output size, counts, horizon and M, column agreement, then short rows as the loop meets them. A
// failure inside the loop comes after earlier periods have already been written to the outputs.
void tilmarn(const CallFrame* frame, const emxDynArray_real_T* phimat,
             const emxDynArray_real_T* ephimat, real_T M, real_T horizon,
             emxDynArray_real_T* Xbeta, emxDynArray_real_T* B, emxDynArray_real_T* betamat) {
  emlrtHeapReferenceStackEnterFcnR2012b(frame);
  const int32_T T = phimat->size[0];
  // "needed" follows from the last period, T + horizon, whose last product reads row T + horizon +
  // M; T of those rows are phimat's. With horizon = 4 and M = 2 ephimat must have 6 rows. For M
  // below 1 no later row is read, so horizon alone counts.
  const CallWords words{moduleWords(kTilmarnTables),
                        {{"T", real_T(T)},
                         {"s", real_T(phimat->size[1])},
                         {"E", real_T(ephimat->size[0])},
                         {"columns(ephimat)", real_T(ephimat->size[1])},
                         {"M", M},
                         {"horizon", horizon},
                         {"needed", M >= 1.0 ? horizon + M : horizon}}};
  // Must be set up before the first check, since the messages take their {T}, {M} and other values
  // from these words.
  const CallWordsScope described(frame, words);
  const CallFrame eyeFrame = nestedFrame(frame, &kOutputEyeCall);
  checkIdentitySize(&eyeFrame, real_T(T), kIdentitySizeSites);
  // Has to precede every conversion of horizon and M to 32 bits below, including those in
  // initialiseOutputs.
  rejectCountsBeyondInt32(frame, phimat, ephimat, M, horizon);
  initialiseOutputs(frame, T, M, horizon, Xbeta, B, betamat);

  WorkArrays work{};
  emxInit_real_T(frame, &work.phimatl, 2, &kStackCreation, true);
  // Stacked before the remaining work arrays are created, so mismatched columns are reported
  // without setting those up.
  stackCoefficients(frame, phimat, ephimat, work.phimatl);

  // Neither the conversion nor the sum can overflow here, because T + horizon was tested as a
  // floating-point number.
  const int32_T periods = T + toInt32(horizon);
  emlrtForLoopVectorCheckR2012b(1.0, 1.0, real_T(T) + horizon, kDoubleClassId, periods,
                                &kPeriodRange, frame);
  emxInit_real_T(frame, &work.F, 2, &kFCreation, true);
  emxInit_real_T(frame, &work.beta, 2, &kBetaCreation, true);
  emxInit_real_T(frame, &work.step, 2, &kStepCreation, true);
  emxInit_real_T(frame, &work.product.copy, 2, &kGrowth, true);
  emxInit_real_T(frame, &work.companion.identity, 2, &kGrowth, true);
  emxInit_real_T(frame, &work.companion.zeroColumn, 2, &kGrowth, true);
  emxInit_real_T(frame, &work.companion.lowerBlock, 2, &kGrowth, true);
  emxInit_real_T(frame, &work.companion.coefficientRow, 2, &kGrowth, true);
  emxInit_real_T(frame, &work.product.loopProduct, 2, &kGrowth, true);

  // M is a whole number >= -1 here; the product loop runs max(M, 0) times.
  const int32_T steps = M >= 1.0 ? toInt32(M) : 0;
  // The loop ends when i passes periods. At 2147483647 the increment would overflow a signed
  // 32-bit counter, so that count must be refused beforehand.
  guardCountedLoop(frame, periods);
  // F and beta are rebuilt for each i, so no result is carried from one period to the next; only
  // the storage is shared.
  for (int32_T i = 1; i <= periods; ++i) {
    buildCompanionMatrix(frame, work.phimatl, i, kStartSites, work.companion, work.F);
    startWeights(frame, T, work.F, work.beta);
    multiplyForward(frame, i, M, steps, work);
    // Periods after the sample fill betamat from row 1 on: with T = 5, period 6 goes to row 1.
    if (i > T) assignBetamatRow(frame, i - T, M, work, betamat);
    if (i <= T) {
      // The row ends with the last weight on the diagonal. With T = 4 and i = 3, entries 3 to 5 of
      // beta go to columns 1 to 3; entries the products did not reach are copied as zeros.
      assignWeightRow(frame, Xbeta, i, 1, i, work.beta, T + 2 - i, T + 1, kXbetaRowSites);
    }
    // Row T has no columns right of the diagonal, so it is skipped and keeps the row of the
    // identity.
    if (i < T) {
      // Starts at entry 2 because the unit weight is already on the diagonal. With T = 4 and i =
      // 2, entries 2 and 3 go to columns 3 and 4.
      assignWeightRow(frame, B, i, i + 1, T, work.beta, 2, T + 1 - i, kBRowSites);
    }
    pollInterrupt(frame);
  }

  // Frees in exactly the reverse of the order of creation; an array added to the work set needs
  // its place in both lists.
  emxFree_real_T(&work.product.loopProduct);
  emxFree_real_T(&work.companion.coefficientRow);
  emxFree_real_T(&work.companion.lowerBlock);
  emxFree_real_T(&work.companion.zeroColumn);
  emxFree_real_T(&work.companion.identity);
  emxFree_real_T(&work.product.copy);
  emxFree_real_T(&work.step);
  emxFree_real_T(&work.beta);
  emxFree_real_T(&work.F);
  emxFree_real_T(&work.phimatl);
  // Pairs with the enter call at the top, and comes after the last work array has been freed.
  emlrtHeapReferenceStackLeaveFcnR2012b(frame);
}
