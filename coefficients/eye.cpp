/*
 * Fills identity matrices and checks the sizes they are built from. eye does both for a size given
 * as a double, while checkIdentitySize only checks, at sites the kernel supplies, and leaves the
 * filling to a separate fillIdentity call. Both raise size-argument errors one frame deeper than
 * the sign checks, and share the two message records.
 */
#include "coefficients/eye.h"

#include "runtime/checks/checks.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/math/scalar_math.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

namespace {

constexpr SiteSource kEyeSource{"eye", EYE_FILE};
constexpr SiteSource kSizeArgSource{"eml_assert_valid_size_arg", SIZE_ARG_FILE};

constexpr CallSiteInfo kSizeArgCall = kEyeSource.call(49);
constexpr ErrorSiteInfo kNonIntegerSize = kSizeArgSource.error(50, 23);
constexpr ErrorSiteInfo kMaxSize = kSizeArgSource.error(56, 15);
constexpr ErrorSiteInfo kGrowth = kEyeSource.error(1, 14);
constexpr ValueSiteInfo kRows = kEyeSource.nonNegative(88, 11);
constexpr ValueSiteInfo kColumns = kEyeSource.nonNegative(88, 13);

// The identity's size comes from the caller's own counts, which pass their
// checks first.
constexpr SiteWords kEyeSentences[] = {
    {&kNonIntegerSize, "The identity's size {value} must be a whole number (internal guard)."},
    {&kMaxSize, "The identity's size exceeds 2147483647 (internal guard)."},
    {&kRows, "The identity's size {value} must not be negative (internal guard)."},
    {&kColumns, "The identity's size {value} must not be negative (internal guard)."},
    {&kGrowth, kAllocatesOnly},
};

}  // namespace

// The header's extern declaration gives this constexpr table external linkage.
constexpr SiteWordsTable kEyeWords = wordsTable(kEyeSentences);
const IdentifiedMessage kNonIntegerSizeMessage = {
    "Coder:MATLAB:NonIntegerInput", "Size arguments must be integers in the range {1} to {2}."};
const IdentifiedMessage kMaxSizeMessage = {
    "Coder:MATLAB:pmaxsize", "The requested array would have more than 2147483647 elements."};

void eye(const CallFrame* frame, real_T n, emxDynArray_real_T* identity) {
  const CallFrame sizeArgFrame = nestedFrame(frame, &kSizeArgCall);
  // NaN is caught first because every later comparison with it would be false.
  if (muDoubleScalarIsNaN(n)) {
    raiseIdentifiedError(&sizeArgFrame, &kNonIntegerSize, kNonIntegerSizeMessage, 4,
                         kInt32ArgumentClass, INT32_MIN, kInt32ArgumentClass, INT32_MAX);
  }
  // Only the size itself is tested here; n * n is left to the growth.
  if (n > 0.0 && n > kLargestExtent) {
    raiseIdentifiedError(&sizeArgFrame, &kMaxSize, kMaxSizeMessage, 0);
  }
  // Negative sizes pass the test above, which needs n > 0, and stop here before the conversion to
  // an integer.
  checkNonNegative(n, kRows, frame);
  checkNonNegative(n, kColumns, frame);
  fillIdentity(frame, toInt32(n), identity, kGrowth);
}

void checkIdentitySize(const CallFrame* eyeFrame, real_T n, const IdentitySizeSites& sites) {
  const CallFrame sizeArgFrame = nestedFrame(eyeFrame, &sites.sizeArgCall);
  // Infinity equals its own floor, so it needs its own test; NaN differs from its floor and is
  // caught. A negative whole number within range goes on to the sign checks.
  if (sites.nonInteger != nullptr &&
      (muDoubleScalarIsInf(n) || muDoubleScalarFloor(n) != n || n < -2147483648.0 ||
       n > kLargestExtent)) {
    raiseIdentifiedError(&sizeArgFrame, sites.nonInteger, kNonIntegerSizeMessage, 4,
                         kInt32ArgumentClass, INT32_MIN, kInt32ArgumentClass, INT32_MAX);
  }
  // The product is formed in doubles, so it cannot wrap: 46340 gives 2147395600 and passes, 46341
  // gives 2147488281 and fails. Without n > 0, a size such as -50000 would be reported as too
  // large instead of negative.
  if (n > 0.0 && n * n > kLargestExtent) {
    raiseIdentifiedError(&sizeArgFrame, &sites.maxSize, kMaxSizeMessage, 0);
  }
  if (sites.rows != nullptr) checkNonNegative(n, *sites.rows, eyeFrame);
  if (sites.columns != nullptr) checkNonNegative(n, *sites.columns, eyeFrame);
}

void fillIdentity(const CallFrame* frame, int32_T count, emxDynArray_real_T* identity,
                  const ErrorSiteInfo& growth, const char* name) {
  resizeZeros2D(frame, identity, count, count, &growth, name);
  // Only the diagonal is written over the zeros, at steps of count + 1: cells 0, 4, 8 for count =
  // 3. The 64-bit product keeps the index from overflowing; a count of 0 writes nothing.
  for (int32_T k = 0; k < count; ++k) identity->data[k + int64_t(count) * k] = 1.0;
}
