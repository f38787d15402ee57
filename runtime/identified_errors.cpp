/*
 * Turns variadic lists of tagged words into the typed arguments of a RuntimeError and raises it.
 * The entry points share one order: make the error, set its site if there is one, read the words,
 * then raise, which does not return. The loop overflow check goes through the same path with a
 * fixed site and argument.
 */
#include "runtime/identified_errors.h"

#include <cstdarg>

#include "runtime/errors.h"
#include "runtime/site_records.h"

namespace {

// The tags alone decide how each argument is read, so the word count and the types passed must
// match them exactly.
void readArgumentWords(RuntimeError& error, int32_T wordCount, va_list words) {
  while (wordCount > 0) {
    int classId = va_arg(words, int);
    if (classId == 4) {
      int length = va_arg(words, int);
      const char* text = va_arg(words, const char*);
      addTextArgument(error, text, length);
      wordCount -= 3;
    } else {
      // Every tag other than 4 lands here and is read as one int.
      addIntegerArgument(error, va_arg(words, int));
      wordCount -= 2;
    }
  }
}

}  // namespace

// The sentence table below refers to this record by its address, so raises must pass this same
// object.
constexpr ErrorSiteInfo kLoopOverflowSite =
    SiteSource{"eml_int_forloop_overflow_check", FORLOOP_OVERFLOW_FILE}.error(87, 21);

namespace {

constexpr SiteWords kLoopOverflowSentences[] = {
    {&kLoopOverflowSite,
     "A loop would have to count to 2147483647, past what its 32-bit counter can reach: the "
     "arguments ask for too many elements or steps."},
};

}  // namespace

constexpr SiteWordsTable kLoopOverflowWords = wordsTable(kLoopOverflowSentences);

void emlrtErrorWithMessageIdR2012b(const CallFrame* frame, const ErrorSiteInfo* site,
                                   const char* identifier, int32_T wordCount, ...) {
  RuntimeError error = makeError(CheckKind::ExplicitError, identifier);
  setErrorSite(error, site);
  va_list words;
  va_start(words, wordCount);
  readArgumentWords(error, wordCount, words);
  // Has to come before the raise, which leaves by throwing.
  va_end(words);
  raiseRuntimeError(frame, error);
}

void raiseIdentifiedError(const CallFrame* frame, const ErrorSiteInfo* site,
                          const IdentifiedMessage& message, int32_T wordCount, ...) {
  RuntimeError error = makeError(CheckKind::ExplicitError, message.identifier);
  if (site != nullptr) setErrorSite(error, site);
  va_list words;
  va_start(words, wordCount);
  readArgumentWords(error, wordCount, words);
  va_end(words);
  // Needs the arguments already read, as they fill the text's placeholders.
  formatMessageText(message.text, error, error.message, sizeof error.message);
  raiseRuntimeError(frame, error);
}

void emlrtErrMsgIdAndTxt(const CallFrame* frame, const char* identifier, int32_T wordCount, ...) {
  RuntimeError error = makeError(CheckKind::ExplicitError, identifier);
  va_list words;
  va_start(words, wordCount);
  readArgumentWords(error, wordCount, words);
  va_end(words);
  raiseRuntimeError(frame, error);
}

void eml_int_forloop_overflow_check(const CallFrame* frame) {
  // Three words make one text argument: tag 4, length 5, then the characters of "int32"; reading
  // them brings the count from 3 to 0.
  emlrtErrorWithMessageIdR2012b(frame, &kLoopOverflowSite, "Coder:toolbox:int_forloop_overflow", 3,
                                4, 5, "int32");
}
