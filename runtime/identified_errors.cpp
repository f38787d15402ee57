#include "runtime/identified_errors.h"

#include <cstdarg>

#include "runtime/errors.h"
#include "runtime/site_records.h"

namespace {

void readArgumentWords(RuntimeError& error, int32_T wordCount, va_list words) {
  while (wordCount > 0) {
    int classId = va_arg(words, int);
    if (classId == 4) {
      int length = va_arg(words, int);
      const char* text = va_arg(words, const char*);
      addTextArgument(error, text, length);
      wordCount -= 3;
    } else {
      addIntegerArgument(error, va_arg(words, int));
      wordCount -= 2;
    }
  }
}

}  // namespace

void emlrtErrorWithMessageIdR2012b(const CallFrame* frame, const ErrorSiteInfo* site,
                                   const char* identifier, int32_T wordCount, ...) {
  RuntimeError error = makeError(CheckKind::ExplicitError, identifier);
  setErrorSite(error, site->fcnName, site->lineNo, site->colNo, site->pathName);
  va_list words;
  va_start(words, wordCount);
  readArgumentWords(error, wordCount, words);
  va_end(words);
  raiseRuntimeError(frame, error);
}

void raiseIdentifiedError(const CallFrame* frame, const ErrorSiteInfo* site,
                          const IdentifiedMessage& message, int32_T wordCount, ...) {
  RuntimeError error = makeError(CheckKind::ExplicitError, message.identifier);
  setErrorSite(error, site->fcnName, site->lineNo, site->colNo, site->pathName);
  va_list words;
  va_start(words, wordCount);
  readArgumentWords(error, wordCount, words);
  va_end(words);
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
  static constexpr ErrorSiteInfo site =
      SiteSource{"eml_int_forloop_overflow_check", FORLOOP_OVERFLOW_FILE}.error(87, 21);
  emlrtErrorWithMessageIdR2012b(frame, &site, "Coder:toolbox:int_forloop_overflow", 3, 4, 5,
                                "int32");
}
