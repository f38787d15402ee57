// Message layout: one line stating the facts, then one line per location,
// innermost first: "  at f (line L, column C)" for the failing site and
// "  at f (line L)" for each call site of the frame chain.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "runtime/errors.h"

namespace {

// Appends printf-style text to a fixed buffer, truncating at its end.
class MessageWriter {
 public:
  // Needs a capacity of at least 1, since the terminator is written at once. That also wipes the
  // buffer's old text, so a caller that still needs it must copy it first.
  MessageWriter(char* buffer, size_t capacity) : cursor_(buffer), end_(buffer + capacity) {
    *cursor_ = '\0';
  }

  // A C variadic, so that the compiler checks every format like printf's.
  __attribute__((format(printf, 2, 3))) void append(const char* format, ...) {
    // The last byte is reserved for the terminator; once only that is left, further appends do
    // nothing.
    if (end_ - cursor_ <= 1) return;
    va_list arguments;
    va_start(arguments, format);
    int written = std::vsnprintf(cursor_, size_t(end_ - cursor_), format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the full text would have had, not what it stored. With 10 bytes
    // left and a result of 25, the cursor moves 9 and rests on the terminator. A negative result
    // leaves it in place.
    if (written > 0) cursor_ += written < end_ - cursor_ ? written : end_ - cursor_ - 1;
  }

  // Tries 15 significant digits and keeps them if they read back as the same double, so 0.1 prints
  // as 0.1. The sum 0.1 + 0.2 does not survive that and prints with 17 digits,
  // 0.30000000000000004, which is enough to identify a double.
  void appendNumber(real_T value) {
    if (std::isnan(value)) return append("NaN");
    if (std::isinf(value)) return append(value > 0 ? "Inf" : "-Inf");
    char shortest[32];
    std::snprintf(shortest, sizeof shortest, "%.15g", value);
    if (std::strtod(shortest, nullptr) != value) std::snprintf(shortest, sizeof shortest, "%.17g", value);
    append("%s", shortest);
  }

  // Extents 3 and 4 print as [3 4]; a count of zero prints [].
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

// Which fields of the error are read depends on its kind, so a raiser has to fill the ones its
// case uses. Formats must match the argument types, hence the casts to int.
void writeFirstLine(const RuntimeError& e, MessageWriter& out) {
  switch (e.kind) {
    case CheckKind::Bounds:
      // An upper bound below the lower one, such as 1..0, marks an empty array, for which a valid
      // range would make no sense.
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
      // The values are start, step and end, and the index field carries the expected count: 1,
      // 0.5, 3 and 4 give "The loop range 1:0.5:3 does not have 4 elements."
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
      // Passed as an argument and not as the format, so percent signs in the text are printed as
      // they are.
      return out.append("%s", text);
    }
    case CheckKind::InvalidArgument:
    case CheckKind::HostCallFailed:
      return;  // these carry their first line already
  }
}

}  // namespace

// Rewrites error.message in place as the first line plus the locations. Run it once per error: a
// second pass would take the finished text for a first line and append the locations again.
void formatErrorMessage(RuntimeError& error) {
  // The copy is needed because the writer clears error.message on construction and then writes
  // into the buffer the text came from.
  char firstLine[sizeof error.message];
  std::snprintf(firstLine, sizeof firstLine, "%s", error.message);
  MessageWriter out(error.message, sizeof error.message);
  if (firstLine[0] != '\0') {
    out.append("%s", firstLine);  // a first line the raiser wrote itself
  } else {
    writeFirstLine(error, out);
  }
  if (error.hasSite) {
    // A column of zero or less counts as unknown and is left out.
    if (error.site.column > 0) {
      out.append("\n  at %s (line %d, column %d)", error.site.function, int(error.site.line),
                 int(error.site.column));
    } else {
      out.append("\n  at %s (line %d)", error.site.function, int(error.site.line));
    }
  }
  // The chain follows the failing site in index order. When the buffer fills up, the later
  // entries, the outer callers, are the ones lost.
  for (int k = 0; k < error.chainLength; ++k) {
    out.append("\n  at %s (line %d)", error.chain[k].function, int(error.chain[k].line));
  }
}
