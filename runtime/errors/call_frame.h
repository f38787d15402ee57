// Call frames and the static site records that name source locations.
// Every generated function receives its caller's frame first and passes a
// frame of its own to the functions it calls; a failed check follows the
// `prev` links to report the chain of call sites.
#pragma once

#include "runtime/types.h"

struct CallSiteInfo {
  int32_T lineNo;
  const char* fcnName;
  const char* pathName;
};

struct ErrorSiteInfo {
  int32_T lineNo;
  int32_T colNo;
  const char* fcnName;
  const char* pathName;
};

struct BoundsSiteInfo {
  int32_T iFirst;
  int32_T iLast;
  int32_T lineNo;
  int32_T colNo;
  const char* aName;
  const char* fcnName;
  const char* pathName;
  int32_T checkKind;
};

struct ValueSiteInfo {
  int32_T lineNo;
  int32_T colNo;
  const char* fcnName;
  const char* pathName;
  int32_T checkKind;
};

struct SizeSiteInfo {
  int32_T nDims;
  int32_T lineNo;
  int32_T colNo;
  const char* fcnName;
  const char* pathName;
};

// The identifier of an error or warning that a kernel raises, with its
// message text, kept beside the kernel; `{1}`, `{2}` stand for the typed
// message arguments in order.
struct IdentifiedMessage {
  const char* identifier;
  const char* text;
};

// Check kinds stored in value and bounds site records.
enum : int32_T {
  kBoundsCheckKind = 0,
  kIntegerCheckKind = 1,
  kNonNegativeCheckKind = 4,
};

// `tls` is the run-time root handle. A frame whose `tls` is null uses the
// calling thread's own root, so native code may call kernels from several
// threads at once.
struct CallFrame {
  const CallSiteInfo* site;
  void* tls;
  const CallFrame* prev;
};

// The frame a generated function passes to a callee at `site`.
inline CallFrame nestedFrame(const CallFrame* caller, const CallSiteInfo* site) {
  return CallFrame{site, caller->tls, caller};
}
