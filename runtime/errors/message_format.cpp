// Message layout: the sentence of the failing site in the caller's terms
// (when the call's words have one), one line stating the facts of the
// check, then one line per location, innermost first:
// "  at f (line L, column C)" for the failing site and "  at f (line L)"
// for each call site of the frame chain.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/errors/errors.h"
#include "runtime/errors/site_words.h"

namespace {

// Appends printf-style text to a fixed buffer, truncating at its end.
class MessageWriter {
 public:
  MessageWriter(char* buffer, size_t capacity) : cursor_(buffer), end_(buffer + capacity) {
    *cursor_ = '\0';
  }

  // A C variadic, so that the compiler checks every format like printf's.
  __attribute__((format(printf, 2, 3))) void append(const char* format, ...) {
    if (end_ - cursor_ <= 1) return;
    va_list arguments;
    va_start(arguments, format);
    int written = std::vsnprintf(cursor_, size_t(end_ - cursor_), format, arguments);
    va_end(arguments);
    if (written > 0) cursor_ += written < end_ - cursor_ ? written : end_ - cursor_ - 1;
  }

  void appendNumber(real_T value) {
    if (std::isnan(value)) return append("NaN");
    if (std::isinf(value)) return append(value > 0 ? "Inf" : "-Inf");
    char shortest[32];
    std::snprintf(shortest, sizeof shortest, "%.15g", value);
    if (std::strtod(shortest, nullptr) != value) std::snprintf(shortest, sizeof shortest, "%.17g", value);
    append("%s", shortest);
  }

  // "1-by-3", as a user reads a size.
  void appendSize(const int32_T* extents, int count) {
    for (int k = 0; k < count; ++k) append(k == 0 ? "%d" : "-by-%d", int(extents[k]));
  }

  void appendExtents(const int32_T* extents, int count) {
    append("[");
    for (int k = 0; k < count; ++k) append(k == 0 ? "%d" : " %d", int(extents[k]));
    append("]");
  }

 private:
  char* cursor_;
  const char* end_;
};

// `before`, the first extents, `between`, the second extents, `after`.
void appendExtentPair(MessageWriter& out, const RuntimeError& e, const char* before,
                      const char* between, const char* after) {
  out.append("%s", before);
  out.appendExtents(e.extentsA, e.extentCountA);
  out.append("%s", between);
  out.appendExtents(e.extentsB, e.extentCountB);
  out.append("%s", after);
}

void writeFirstLine(const RuntimeError& e, MessageWriter& out) {
  switch (e.kind) {
    case CheckKind::Bounds:
      if (e.highBound >= e.lowBound) {
        out.append("Index %d is out of bounds for array '%s' (valid range %d..%d).", int(e.index),
                   e.arrayName, int(e.lowBound), int(e.highBound));
      } else {
        out.append("Index %d is out of bounds for array '%s' (the array is empty).", int(e.index),
                   e.arrayName);
      }
      return;
    case CheckKind::Integer:
      out.append("Value ");
      out.appendNumber(e.values[0]);
      return out.append(" is not an integer.");
    case CheckKind::NonNegative:
      out.append("Value ");
      out.appendNumber(e.values[0]);
      return out.append(" must be non-negative.");
    case CheckKind::SizeMismatch:
      return appendExtentPair(out, e, "Sizes do not agree: ", " and ", ".");
    case CheckKind::SubAssignSize:
      return appendExtentPair(out, e, "Assignment size mismatch: a region of size ",
                              " cannot take a value of size ", ".");
    case CheckKind::LoopRange:
      out.append("The loop range ");
      out.appendNumber(e.values[0]);
      out.append(":");
      out.appendNumber(e.values[1]);
      out.append(":");
      out.appendNumber(e.values[2]);
      return out.append(" does not have %d elements.", int(e.index));
    case CheckKind::VectorIndex:
      return appendExtentPair(out, e, "Indexing an array of size ",
                              " with an index vector of size ",
                              " would change the orientation of the result.");
    case CheckKind::Interrupt:
      return out.append("Computation interrupted by the user.");
    case CheckKind::OutOfMemory:
      return out.append("Out of memory: storage for an array could not be obtained.");
    case CheckKind::SizeOverflow:
      return out.append("Array size exceeds the maximum of 2147483647 elements.");
    case CheckKind::ExplicitError: {
      char text[512];
      formatIdentifiedMessage(e, text, sizeof text);
      return out.append("%s", text);
    }
    case CheckKind::InvalidArgument:
    case CheckKind::HostCallFailed:
      return;  // these carry their first line already
  }
}

// The number `name` stands for: a fact of the check or a value of the call.
bool lookUpNumber(const RuntimeError& e, const CallWords* words, const char* name, size_t length,
                  real_T& number) {
  auto is = [&](const char* word) {
    return std::strlen(word) == length && std::strncmp(word, name, length) == 0;
  };
  if (is("value")) return number = e.values[0], true;
  if (is("index")) return number = e.index, true;
  if (is("high")) return number = e.highBound, true;
  for (const CallValue& value : words->values) {
    if (value.name != nullptr && is(value.name)) return number = value.value, true;
  }
  return false;
}

// Writes what the placeholder `name` stands for; false when nothing.
// `{n|noun}` writes the number with the noun, plural unless it is 1.
bool appendPlaceholder(const RuntimeError& e, const CallWords* words, const char* name,
                       size_t length, MessageWriter& out) {
  const char* bar = static_cast<const char*>(std::memchr(name, '|', length));
  const size_t nameLength = bar != nullptr ? size_t(bar - name) : length;
  if (bar == nullptr && length == 8 && std::strncmp(name, "extentsA", 8) == 0) {
    return out.appendSize(e.extentsA, e.extentCountA), true;
  }
  if (bar == nullptr && length == 8 && std::strncmp(name, "extentsB", 8) == 0) {
    return out.appendSize(e.extentsB, e.extentCountB), true;
  }
  real_T number = 0.0;
  if (!lookUpNumber(e, words, name, nameLength, number)) return false;
  out.appendNumber(number);
  if (bar != nullptr) {
    const int nounLength = int(length - nameLength - 1);
    out.append(" %.*s%s", nounLength, bar + 1, number == 1.0 ? "" : "s");
  }
  return true;
}

void writeSentence(const RuntimeError& e, const CallWords* words, const char* sentence,
                   MessageWriter& out) {
  for (const char* c = sentence; *c != '\0';) {
    const char* close = *c == '{' ? std::strchr(c, '}') : nullptr;
    if (close != nullptr && appendPlaceholder(e, words, c + 1, size_t(close - c - 1), out)) {
      c = close + 1;
    } else {
      out.append("%c", *c++);
    }
  }
}

}  // namespace

void formatErrorMessage(RuntimeError& error, const CallWords* words) {
  char firstLine[sizeof error.message];
  std::snprintf(firstLine, sizeof firstLine, "%s", error.message);
  MessageWriter out(error.message, sizeof error.message);
  const char* sentence = findSentence(words, error.siteRecord);
  if (sentence != nullptr && sentence[0] != '\0') {
    writeSentence(error, words, sentence, out);
    out.append("\n");
  }
  if (firstLine[0] != '\0') {
    out.append("%s", firstLine);  // a first line the raiser wrote itself
  } else {
    writeFirstLine(error, out);
  }
  if (error.hasSite) {
    if (error.site.column > 0) {
      out.append("\n  at %s (line %d, column %d)", error.site.function, int(error.site.line),
                 int(error.site.column));
    } else {
      out.append("\n  at %s (line %d)", error.site.function, int(error.site.line));
    }
  }
  for (int k = 0; k < error.chainLength; ++k) {
    out.append("\n  at %s (line %d)", error.chain[k].function, int(error.chain[k].line));
  }
}
