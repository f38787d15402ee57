// The sentences of a kernel call: the scope that names them on the root
// while the kernel runs, and the lookup of a failing site's sentence.
#include "runtime/errors/site_words.h"

#include "runtime/errors/root.h"

CallWordsScope::CallWordsScope(const CallFrame* frame, const CallWords& words)
    : frame_(frame), previous_(rootOf(frame)->words) {
  rootOf(frame)->words = &words;
}

CallWordsScope::~CallWordsScope() { rootOf(frame_)->words = previous_; }

const char* findSentence(const CallWords* words, const void* site) {
  if (words == nullptr || site == nullptr) return nullptr;
  for (size_t t = 0; t < words->module.count; ++t) {
    const SiteWordsTable& table = *words->module.tables[t];
    for (size_t k = 0; k < table.count; ++k) {
      if (table.entries[k].site == site) return table.entries[k].sentence;
    }
  }
  return nullptr;
}
