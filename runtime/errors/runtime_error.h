// The error a failed check, an explicit error or an allocation failure
// ends a call with. Native callers of a kernel catch it; the gateway turns
// it into the host's error. It owns no heap memory, so it can be built and
// thrown even when memory has run out.
#pragma once

#include <exception>

#include "runtime/types.h"

enum class CheckKind {
  ExplicitError,   // an identified error raised by generated code
  Bounds,
  Integer,
  NonNegative,
  SizeMismatch,
  SubAssignSize,
  LoopRange,
  VectorIndex,
  Interrupt,
  OutOfMemory,
  SizeOverflow,
  InvalidArgument,
  HostCallFailed,
};

struct SourceLocation {
  const char* function = "";
  int32_T line = 0;
  int32_T column = 0;  // 0 when the location has no column
  const char* path = "";
};

// A typed message argument: text (class 4) or a 32-bit integer (class 12).
struct MessageArgument {
  int32_T classId = 0;
  int32_T integer = 0;
  char text[64] = {};
};

struct RuntimeError : std::exception {
  static constexpr int kMaxArguments = 4;
  static constexpr int kMaxExtents = 8;
  static constexpr int kMaxChain = 24;

  char identifier[96] = {};
  char message[2048] = {};  // first line, then one line per location
  CheckKind kind = CheckKind::ExplicitError;

  bool hasSite = false;
  SourceLocation site;  // the failing site
  const void* siteRecord = nullptr;  // its site record, which keys its sentence
  // Call sites found by following the frame chain, innermost first.
  SourceLocation chain[kMaxChain];
  int chainLength = 0;

  MessageArgument arguments[kMaxArguments];
  int argumentCount = 0;

  // Bounds and value checks.
  const char* arrayName = "";
  int32_T index = 0;
  int32_T lowBound = 0;
  int32_T highBound = 0;
  // Value checks: the value; loop-range checks: start, step and end.
  real_T values[3] = {};

  // Size, sub-assignment, loop and orientation checks: the compared extents.
  int32_T extentsA[kMaxExtents] = {};
  int extentCountA = 0;
  int32_T extentsB[kMaxExtents] = {};
  int extentCountB = 0;

  const char* what() const noexcept override { return message; }
};
