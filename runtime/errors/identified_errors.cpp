// Errors raised by identifier with typed message arguments, checked for
// their form before use, and the counted-loop overflow error every module
// carries.
#include "runtime/errors/identified_errors.h"

#include "runtime/errors/errors.h"
#include "runtime/errors/site_records.h"

namespace {

// A word that carries a text pointer is not an integer. The range test makes the later narrowing
// to int32_T lossless.
bool isInt32(const ArgumentWord& word) {
  return word.text == nullptr && word.value >= INT32_MIN && word.value <= INT32_MAX;
}

// Whether the words number what their caller declared and form texts and
// integers, each text of a non-negative count.
bool wellFormed(const argument_words::Words& words) {
  if (words.given != words.declared) return false;
  int32_T k = 0;
  // A text takes three words (class, length, pointer) and an integer two (class, value). The words
  // {text class, 5, "int32"} move k from 0 to 3, the end of the list, and are accepted.
  while (k < words.given) {
    const ArgumentWord& classId = words.words[k];
    if (!isInt32(classId)) return false;
    if (classId.value == kTextArgumentClass) {
      // Checked before the following words are read, so a group cut short is rejected without
      // reading past the list.
      if (k + 3 > words.given) return false;
      const ArgumentWord& length = words.words[k + 1];
      if (!isInt32(length) || length.value < 0 || words.words[k + 2].text == nullptr) return false;
      k += 3;
    } else if (classId.value == kInt32ArgumentClass) {
      if (k + 2 > words.given || !isInt32(words.words[k + 1])) return false;
      k += 2;
    } else {
      // The size of an unknown group cannot be told, so the walk cannot go on to the next one.
      return false;
    }
  }
  return true;
}

void addArguments(RuntimeError& error, const argument_words::Words& words) {
  // All or nothing: one malformed group drops every argument, but the error is still raised under
  // its identifier.
  if (!wellFormed(words)) return;
  for (int32_T k = 0; k < words.given;) {
    if (words.words[k].value == kTextArgumentClass) {
      addTextArgument(error, words.words[k + 2].text, int32_T(words.words[k + 1].value));
      k += 3;
    } else {
      // No second class test is needed, as wellFormed admits only texts and integers.
      addIntegerArgument(error, int32_T(words.words[k + 1].value));
      k += 2;
    }
  }
}

}  // namespace

void argument_words::raise(const CallFrame* frame, const ErrorSiteInfo* site,
                           const char* identifier, const IdentifiedMessage* message, Words words) {
  RuntimeError error = makeError(CheckKind::ExplicitError, identifier);
  if (site != nullptr) setErrorSite(error, site);
  addArguments(error, words);
  // Must follow addArguments, because the placeholders are filled from the arguments stored in the
  // error. With no message given, the text is left to raiseRuntimeError's formatting.
  if (message != nullptr) formatMessageText(message->text, error, error.message, sizeof error.message);
  raiseRuntimeError(frame, error);
}

constexpr ErrorSiteInfo kLoopOverflowSite =
    SiteSource{"eml_int_forloop_overflow_check", FORLOOP_OVERFLOW_FILE}.error(87, 21);

namespace {

// The sentence is tied to its site by the record's address, so the raise below must pass this same
// kLoopOverflowSite object.
constexpr SiteWords kLoopOverflowSentences[] = {
    {&kLoopOverflowSite,
     "A loop would have to count to 2147483647, past what its 32-bit counter can reach: the "
     "arguments ask for too many elements or steps."},
};

}  // namespace

constexpr SiteWordsTable kLoopOverflowWords = wordsTable(kLoopOverflowSentences);

void eml_int_forloop_overflow_check(const CallFrame* frame) {
  // The 3 counts the words after it: class, length and text. The 5 is the length of "int32"; if
  // either changes alone, the argument is cut short or rejected.
  emlrtErrorWithMessageIdR2012b(frame, &kLoopOverflowSite, "Coder:toolbox:int_forloop_overflow", 3,
                                kTextArgumentClass, 5, "int32");
}
