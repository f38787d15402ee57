// Message layout: the sentence of the failing site when the call has words
// for it, the facts of the check, then one location per line, innermost
// first.
#include <gtest/gtest.h>

#include "runtime/checks/checks.h"
#include "runtime/errors/identified_errors.h"
#include "runtime/errors/site_words.h"
#include "support/expect_error.h"

namespace {

using testing_support::captureError;

TEST(Messages, BoundsErrorStatesIndexArrayRangeAndLocations) {
  static const BoundsSiteInfo site = {-1, -1, 19, 9, "beta", "vendrik", "v.m", 0};
  static const CallSiteInfo call = {29, "vendrik", "v.m"};
  const CallFrame root = {nullptr, nullptr, nullptr};
  const CallFrame nested = nestedFrame(&root, &call);
  RuntimeError error = captureError([&] { checkBounds(5, 4, site, &nested); });
  EXPECT_STREQ(
      "Index 5 is out of bounds for array 'beta' (valid range 1..4).\n"
      "  at vendrik (line 19, column 9)\n"
      "  at vendrik (line 29)",
      error.message);
}

// The 5 after the identifier counts the words that follow it, not the arguments they form. Here
// 12, 2 makes the integer 2, and 4, 6, "tilmar" makes a text preceded by its length, so five words
// give two arguments.
TEST(Messages, IdentifiedErrorsFillInTheirTypedArguments) {
  const CallFrame root = {nullptr, nullptr, nullptr};
  RuntimeError error = captureError([&] {
    emlrtErrMsgIdAndTxt(&root, "EMLRT:runTime:WrongNumberOfInputs", 5, 12, 2, 4, 6, "tilmar");
  });
  EXPECT_STREQ("tilmar_mex takes exactly 2 inputs.", error.message);
  // This stops the test before the next lines read entries that were not filled in.
  ASSERT_EQ(2, error.argumentCount);
  EXPECT_EQ(2, error.arguments[0].integer);
  EXPECT_STREQ("tilmar", error.arguments[1].text);
}

// Words that do not number their count or do not form texts and integers
// are never read past: the error keeps its identifier and site and loses
// its arguments.
TEST(Messages, MalformedArgumentWordsRaiseTheErrorWithoutArguments) {
  // Static storage lets the lambdas below name the site without capturing it, which they need to
  // convert to the plain function pointer in the table. It also gives the site one address for the
  // siteRecord comparison.
  static const ErrorSiteInfo site = {56, 15, "eml_assert_valid_size_arg", "a.m"};
  const CallFrame root = {nullptr, nullptr, nullptr};
  const struct {
    const char* what;
    void (*raise)(const CallFrame*);
  } cases[] = {
      {"arguments counted, not words",
       [](const CallFrame* f) { emlrtErrorWithMessageIdR2012b(f, &site, "X:y", 2, 12, 2, 12, 3); }},
      {"one word too many",
       [](const CallFrame* f) { emlrtErrorWithMessageIdR2012b(f, &site, "X:y", 3, 12, 2); }},
      {"an unknown class",
       [](const CallFrame* f) { emlrtErrorWithMessageIdR2012b(f, &site, "X:y", 2, 6, 2); }},
      {"a text without its characters",
       [](const CallFrame* f) { emlrtErrorWithMessageIdR2012b(f, &site, "X:y", 3, 4, 5, 12); }},
      {"an integer beyond 32 bits", [](const CallFrame* f) {
         // The count of 2 and the class 12 are well formed here, so the value alone, 4294967296,
         // makes the words malformed.
         emlrtErrorWithMessageIdR2012b(f, &site, "X:y", 2, 12, int64_t(1) << 32);
       }},
  };
  for (const auto& c : cases) {
    RuntimeError error = captureError([&] { c.raise(&root); });
    EXPECT_STREQ("X:y", error.identifier) << c.what;
    EXPECT_EQ(0, error.argumentCount) << c.what;
    // The address is compared, not the contents: the error has to point at the very record passed
    // in.
    EXPECT_EQ(&site, error.siteRecord) << c.what;
  }
}

TEST(Messages, ValueAndSizeErrorsShowTheirOperands) {
  static const ValueSiteInfo value = {8, 21, "vendrik", "v.m", 1};
  static const SizeSiteInfo size = {2, 28, 62, "vendrikn", "v.m"};
  const CallFrame root = {nullptr, nullptr, nullptr};
  // The first extents agree and the second differ, 3 against 2, so the size check fails. The
  // message prints both vectors whole.
  const int32_T a[2] = {1, 3};
  const int32_T b[2] = {1, 2};
  EXPECT_STREQ("Value 2.5 is not an integer.\n  at vendrik (line 8, column 21)",
               captureError([&] { checkInteger(2.5, value, &root); }).message);
  EXPECT_STREQ("Sizes do not agree: [1 3] and [1 2].\n  at vendrikn (line 28, column 62)",
               captureError([&] { checkSizeEqND(a, b, size, &root); }).message);
}

// Placeholders are filled from two sources: {ne} and {horizon} from the values given with the
// call, {index}, {high}, {extentsA} and {extentsB} from the failing check. A name found in neither
// stays in the text with its braces.
TEST(Messages, TheSitesSentenceComesFirstWithTheCallsValuesAndTheChecksFacts) {
  static const BoundsSiteInfo bounds = {-1, -1, 19, 9, "beta", "vendrik", "v.m", 0};
  static const SizeSiteInfo size = {2, 28, 62, "vendrikn", "v.m"};
  static const ValueSiteInfo growth = {1, 26, "vendrik", "v.m", 1};
  // It differs from the site above in its line and column and has no entry in the table, so its
  // error shows how a site without words reads.
  static const ValueSiteInfo unlisted = {8, 21, "vendrik", "v.m", 1};
  // Entries are tied to sites by address, so the records named here must be the same objects that
  // are passed to the checks below.
  static const SiteWords words[] = {
      {&bounds, "eplus has {ne} elements: beta({index}) of {high}; {unknown} stays."},
      {&size, "sizes {extentsA} and {extentsB} with horizon = {horizon}."},
      {&growth, kAllocatesOnly},
  };
  static const SiteWordsTable table = wordsTable(words);
  static const SiteWordsTable* const tables[] = {&table};
  const CallFrame root = {nullptr, nullptr, nullptr};
  const int32_T a[2] = {1, 3};
  const int32_T b[2] = {1, 2};
  {
    const CallWords call{moduleWords(tables), {{"ne", 5}, {"horizon", 2.5}}};
    // The words apply while this object lives. The enclosing braces end its life before the last
    // expectation, which repeats the first bounds error and gets the facts alone.
    const CallWordsScope described(&root, call);
    // The two fives have different origins: the first is the call's ne, the second the index given
    // to checkBounds.
    EXPECT_STREQ(
        "eplus has 5 elements: beta(5) of 4; {unknown} stays.\n"
        "Index 5 is out of bounds for array 'beta' (valid range 1..4).\n"
        "  at vendrik (line 19, column 9)",
        captureError([&] { checkBounds(5, 4, bounds, &root); }).message);
    EXPECT_STREQ(
        "sizes 1-by-3 and 1-by-2 with horizon = 2.5.\n"
        "Sizes do not agree: [1 3] and [1 2].\n  at vendrikn (line 28, column 62)",
        captureError([&] { checkSizeEqND(a, b, size, &root); }).message);
    // This site is listed, but with kAllocatesOnly in place of a sentence, so a failed value check
    // there prints just its facts and location.
    EXPECT_STREQ("Value 2.5 is not an integer.\n  at vendrik (line 1, column 26)",
                 captureError([&] { checkInteger(2.5, growth, &root); }).message);
    EXPECT_STREQ("Value 2.5 is not an integer.\n  at vendrik (line 8, column 21)",
                 captureError([&] { checkInteger(2.5, unlisted, &root); }).message);
  }
  // Once the call is over its words no longer apply.
  EXPECT_STREQ(
      "Index 5 is out of bounds for array 'beta' (valid range 1..4).\n"
      "  at vendrik (line 19, column 9)",
      captureError([&] { checkBounds(5, 4, bounds, &root); }).message);
}

}  // namespace
