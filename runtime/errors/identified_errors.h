// Errors raised by generated code with a message identifier and typed
// arguments, passed as argument words: a text is three words
// (kTextArgumentClass, character count, pointer to the characters), a
// 32-bit integer two (kInt32ArgumentClass, value); the word count counts
// words, not arguments ("int32" alone is 3 words, two integers are 4).
//
// The words are checked, not read blindly: each must be an integer or a
// pointer to characters (anything else does not compile), and at run time
// they must number the word count and form texts and integers. Words that
// do not are a fault of their caller; the error is raised all the same,
// with its identifier and site but without arguments, which the tests of
// each error's message show.
#pragma once

#include <cstdint>
#include <type_traits>

#include "runtime/errors/call_frame.h"
#include "runtime/errors/errors.h"
#include "runtime/errors/site_records.h"
#include "runtime/errors/site_words.h"
#include "runtime/errors/toolbox_paths.h"

constexpr int32_T kTextArgumentClass = 4;
constexpr int32_T kInt32ArgumentClass = 12;

// One argument word as its caller passed it.
struct ArgumentWord {
  int64_t value;     // an integer word
  const char* text;  // a text word (value unused)
};

namespace argument_words {

template <typename Word>
constexpr ArgumentWord of(Word word) {
  if constexpr (std::is_integral_v<Word> || std::is_enum_v<Word>) {
    return ArgumentWord{int64_t(word), nullptr};
  } else {
    static_assert(std::is_convertible_v<Word, const char*>,
                  "an argument word is an integer or a pointer to characters");
    return ArgumentWord{0, static_cast<const char*>(word)};
  }
}

// The words of one call and the count its caller gave.
struct Words {
  const ArgumentWord* words;
  int32_T given;
  int32_T declared;
};

[[noreturn]] void raise(const CallFrame* frame, const ErrorSiteInfo* site, const char* identifier,
                        const IdentifiedMessage* message, Words words);

}  // namespace argument_words

// Ends the call with the identified error at `site`.
template <typename... Word>
[[noreturn]] void emlrtErrorWithMessageIdR2012b(const CallFrame* frame, const ErrorSiteInfo* site,
                                                const char* identifier, int32_T wordCount,
                                                Word... words) {
  const ArgumentWord list[] = {argument_words::of(words)..., ArgumentWord{0, nullptr}};
  argument_words::raise(frame, site, identifier, nullptr,
                        {list, int32_T(sizeof...(Word)), wordCount});
}

// The same for an error whose text its kernel holds; `site` is null for
// an error of the gateway, which has none.
template <typename... Word>
[[noreturn]] void raiseIdentifiedError(const CallFrame* frame, const ErrorSiteInfo* site,
                                       const IdentifiedMessage& message, int32_T wordCount,
                                       Word... words) {
  const ArgumentWord list[] = {argument_words::of(words)..., ArgumentWord{0, nullptr}};
  argument_words::raise(frame, site, message.identifier, &message,
                        {list, int32_T(sizeof...(Word)), wordCount});
}

// The same for a kernel's message that quotes one value of the failing
// input (a date, a period, an element): `value` is the error's value.
[[noreturn]] inline void raiseIdentifiedValueError(const CallFrame* frame,
                                                   const ErrorSiteInfo* site,
                                                   const IdentifiedMessage& message,
                                                   real_T value) {
  RuntimeError error = makeError(CheckKind::ExplicitError, message.identifier);
  setErrorSite(error, site);
  error.values[0] = value;
  formatMessageText(message.text, error, error.message, sizeof error.message);
  raiseRuntimeError(frame, error);
}

// The same without a site record, for the gateway.
template <typename... Word>
[[noreturn]] void emlrtErrMsgIdAndTxt(const CallFrame* frame, const char* identifier,
                                      int32_T wordCount, Word... words) {
  const ArgumentWord list[] = {argument_words::of(words)..., ArgumentWord{0, nullptr}};
  argument_words::raise(frame, nullptr, identifier, nullptr,
                        {list, int32_T(sizeof...(Word)), wordCount});
}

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
