// Errors raised by generated code with a message identifier and typed
// arguments. Argument words: a text is three words (4, character count,
// pointer to the characters), a 32-bit integer two (12, value); the word
// count counts words, not arguments.
#pragma once

#include "runtime/call_frame.h"
#include "runtime/site_records.h"
#include "runtime/site_words.h"
#include "runtime/toolbox_paths.h"

[[noreturn]] void emlrtErrorWithMessageIdR2012b(const CallFrame* frame, const ErrorSiteInfo* site,
                                                const char* identifier, int32_T wordCount, ...);

// The same for an error whose text its kernel holds; `site` is null for
// an error of the gateway, which has none.
[[noreturn]] void raiseIdentifiedError(const CallFrame* frame, const ErrorSiteInfo* site,
                                       const IdentifiedMessage& message, int32_T wordCount, ...);

// The same without a site record, for the gateway.
[[noreturn]] void emlrtErrMsgIdAndTxt(const CallFrame* frame, const char* identifier,
                                      int32_T wordCount, ...);

// Raises "Coder:toolbox:int_forloop_overflow" ("int32") for a counted loop
// whose bound is 2147483647, where a 32-bit counter cannot step past it.
void eml_int_forloop_overflow_check(const CallFrame* frame);

// The site of that error, and the words every module falls back on for it.
extern const ErrorSiteInfo kLoopOverflowSite;
extern const SiteWordsTable kLoopOverflowWords;

// The guard every counted loop over 1..n carries.
inline void guardCountedLoop(const CallFrame* frame, int32_T n) {
  static constexpr CallSiteInfo guardSite =
      SiteSource{"eml_int_forloop_overflow_check", FORLOOP_OVERFLOW_FILE}.call(20);
  if (n > 2147483646) {
    CallFrame guardFrame = nestedFrame(frame, &guardSite);
    eml_int_forloop_overflow_check(&guardFrame);
  }
}
