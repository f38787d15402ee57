// The sentence an error puts on its first line: in the caller's terms,
// which argument or arguments broke which rule, with the values that broke
// it. Each module keeps a table that maps every failing site record to its
// sentence beside its site records; a kernel names the values of its call
// once at entry so that the sentences can quote them.
//
// In a sentence `{name}` stands for a value of the call (`{s}`,
// `{numel(phivec)}`) or for a fact of the failed check: `{value}` (the
// value a value check rejected), `{index}` and `{high}` (bounds),
// `{extentsA}` and `{extentsB}` (the compared sizes, "1-by-3").
// `{name|noun}` writes the number with the noun: "1 row", "5 rows".
#pragma once

#include <cstddef>

#include "runtime/errors/call_frame.h"

struct SiteWords {
  const void* site;      // a site record of the module
  const char* sentence;  // kAllocatesOnly for a site that only sizes arrays
};

// The sentence of a site that only creates or grows arrays: out of memory
// and size overflow there keep the run-time's own words.
inline constexpr const char* kAllocatesOnly = "";

struct SiteWordsTable {
  const SiteWords* entries;
  size_t count;
};

template <size_t N>
constexpr SiteWordsTable wordsTable(const SiteWords (&entries)[N]) {
  return SiteWordsTable{entries, N};
}

struct CallValue {
  const char* name;
  real_T value;
};

// The tables of one module: its kernel's, then those of the routines it
// calls; searched in order, so the kernel's words for a shared site win.
struct ModuleWords {
  const SiteWordsTable* const* tables;
  size_t count;
};

template <size_t N>
constexpr ModuleWords moduleWords(const SiteWordsTable* const (&tables)[N]) {
  return ModuleWords{tables, N};
}

// The words of one kernel call: its module's tables and the named values
// of the call.
struct CallWords {
  static constexpr int kMaxValues = 8;
  ModuleWords module;
  CallValue values[kMaxValues];
};

// Makes `words` the call's words for the lifetime of the object: a kernel
// declares one at entry. An error raised meanwhile quotes them.
class CallWordsScope {
 public:
  CallWordsScope(const CallFrame* frame, const CallWords& words);
  ~CallWordsScope();
  CallWordsScope(const CallWordsScope&) = delete;
  CallWordsScope& operator=(const CallWordsScope&) = delete;

 private:
  const CallFrame* frame_;
  const CallWords* previous_;
};

// The sentence of `site` in `words`, or null.
const char* findSentence(const CallWords* words, const void* site);
