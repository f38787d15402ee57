// Building a RuntimeError (identifier, typed arguments, site, extents) and
// raising it: the chain of call sites captured, the message formatted, the
// root's registered arrays released, then the throw.
#include <cstdio>
#include <cstring>

#include "runtime/errors/errors.h"
#include "runtime/errors/root.h"

namespace {

// Cuts the text to fit and always terminates it: with capacity 8 and length 10, 7 bytes and the
// terminator are written. Capacity must be at least 1, since capacity - 1 is unsigned.
void copyText(char* destination, size_t capacity, const char* text, size_t length) {
  size_t n = length < capacity - 1 ? length : capacity - 1;
  std::memcpy(destination, text, n);
  destination[n] = '\0';
}

// Follows `prev` from the failing frame; frames without a site (roots)
// contribute nothing.
void captureChain(RuntimeError& error, const CallFrame* frame) {
  // The walk starts at the innermost frame, so when the chain is full it is the outermost callers
  // that are dropped.
  for (; frame != nullptr && error.chainLength < RuntimeError::kMaxChain; frame = frame->prev) {
    if (frame->site == nullptr) continue;
    SourceLocation& location = error.chain[error.chainLength++];
    // Only the pointers are kept, so the site's strings must outlive the error, as those of static
    // records do.
    location.function = frame->site->fcnName;
    location.line = frame->site->lineNo;
    location.column = 0;
    location.path = frame->site->pathName;
  }
}

}  // namespace

RuntimeError makeError(CheckKind kind, const char* identifier) {
  RuntimeError error;
  error.kind = kind;
  // An identifier longer than the field is truncated.
  copyText(error.identifier, sizeof error.identifier, identifier, std::strlen(identifier));
  return error;
}

void setErrorSite(RuntimeError& error, const char* function, int32_T line, int32_T column,
                  const char* path) {
  error.hasSite = true;
  error.site.function = function;
  error.site.line = line;
  error.site.column = column;
  error.site.path = path;
}

void addTextArgument(RuntimeError& error, const char* text, int32_T length) {
  // Arguments beyond the limit are dropped silently; the error is still raised.
  if (error.argumentCount == RuntimeError::kMaxArguments) return;
  MessageArgument& argument = error.arguments[error.argumentCount++];
  argument.classId = 4;
  // The text needs no terminator because its length is given. A negative length is stored as empty
  // text.
  copyText(argument.text, sizeof argument.text, text, length < 0 ? 0 : size_t(length));
}

void addIntegerArgument(RuntimeError& error, int32_T value) {
  if (error.argumentCount == RuntimeError::kMaxArguments) return;
  MessageArgument& argument = error.arguments[error.argumentCount++];
  argument.classId = 12;
  argument.integer = value;
}

void setExtents(RuntimeError& error, const int32_T* a, int countA, const int32_T* b,
                int countB) {
  // The stored counts are the capped ones, so a reader of the error never runs past the extents
  // that were copied.
  error.extentCountA = countA < RuntimeError::kMaxExtents ? countA : RuntimeError::kMaxExtents;
  error.extentCountB = countB < RuntimeError::kMaxExtents ? countB : RuntimeError::kMaxExtents;
  for (int k = 0; k < error.extentCountA; ++k) error.extentsA[k] = a[k];
  for (int k = 0; k < error.extentCountB; ++k) error.extentsB[k] = b[k];
}

void raiseRuntimeError(const CallFrame* frame, RuntimeError& error) {
  // The order matters: the chain must be complete before the message lists its locations, and the
  // arrays are released before the throw, so a handler finds them already freed. The throw copies
  // the error, which lets callers build it as a local variable.
  captureChain(error, frame);
  formatErrorMessage(error, rootOf(frame)->words);
  unwindHeapReferences(rootOf(frame));
  throw error;
}

void raiseOutOfMemory(const CallFrame* frame, const ErrorSiteInfo* site) {
  RuntimeError error = makeError(CheckKind::OutOfMemory, "EMLRT:runTime:OutOfMemory");
  // Without a site the error carries only the call chain as its location.
  if (site != nullptr) setErrorSite(error, site->fcnName, site->lineNo, site->colNo, site->pathName);
  raiseRuntimeError(frame, error);
}

void raiseSizeOverflow(const CallFrame* frame, const ErrorSiteInfo* site) {
  RuntimeError error = makeError(CheckKind::SizeOverflow, "EMLRT:runTime:SizeOverflow");
  if (site != nullptr) setErrorSite(error, site);
  raiseRuntimeError(frame, error);
}

void raiseSizeOverflow(const CallFrame* frame, const ErrorSiteInfo* site, const char* count,
                       real_T value) {
  RuntimeError error = makeError(CheckKind::SizeOverflow, "EMLRT:runTime:SizeOverflow");
  // Filled in before raising, so that formatting finds this first line already present. A count n
  // of 3e9 reads "The n = 3000000000 exceeds the largest extent 2147483647."
  std::snprintf(error.message, sizeof error.message,
                "The %s = %.17g exceeds the largest extent 2147483647.", count, value);
  // Unlike the overload without a count, this one reads the site unconditionally, so it must not
  // be null.
  setErrorSite(error, site);
  raiseRuntimeError(frame, error);
}
