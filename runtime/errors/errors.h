// Building and raising RuntimeError. Raising releases every array
// registered in the open scopes of the frame's root and then throws, so no
// generated code runs after a failure.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/errors/runtime_error.h"

// Starts an error of the given kind and identifier.
RuntimeError makeError(CheckKind kind, const char* identifier);

// Records the failing site.
void setErrorSite(RuntimeError& error, const char* function, int32_T line, int32_T column,
                  const char* path);
// Records the failing site from its record, which also keys its sentence.
template <class SiteRecord>
void setErrorSite(RuntimeError& error, const SiteRecord* site) {
  setErrorSite(error, site->fcnName, site->lineNo, site->colNo, site->pathName);
  error.siteRecord = site;
}

// Adds a typed message argument.
void addTextArgument(RuntimeError& error, const char* text, int32_T length);
void addIntegerArgument(RuntimeError& error, int32_T value);

// Records the compared extents of a size-type check.
void setExtents(RuntimeError& error, const int32_T* a, int countA, const int32_T* b,
                int countB);

// Captures the frame chain, formats the message, unwinds the root of
// `frame` and throws.
[[noreturn]] void raiseRuntimeError(const CallFrame* frame, RuntimeError& error);

[[noreturn]] void raiseOutOfMemory(const CallFrame* frame, const ErrorSiteInfo* site);
[[noreturn]] void raiseSizeOverflow(const CallFrame* frame, const ErrorSiteInfo* site);
// The same with a first line that names the count and its value.
[[noreturn]] void raiseSizeOverflow(const CallFrame* frame, const ErrorSiteInfo* site,
                                    const char* count, real_T value);

struct CallWords;

// Writes the message text of `error`: the sentence of its site in `words`
// when there is one, then the facts of the check, then the location lines.
void formatErrorMessage(RuntimeError& error, const CallWords* words = nullptr);

// The first line of an identified error: the catalogue's text with the
// typed arguments filled in.
void formatIdentifiedMessage(const RuntimeError& error, char* out, size_t capacity);

// `text` with the typed arguments of `error` filled in.
void formatMessageText(const char* text, const RuntimeError& error, char* out,
                       size_t capacity);

// The catalogue text of an identifier, with `{n}` placeholders; null when
// the identifier has none.
const char* messageText(const char* identifier);
