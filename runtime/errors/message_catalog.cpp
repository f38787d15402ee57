// Message texts of the identified errors the gateway and the run-time
// raise (kernels keep the texts of their own beside them). `{1}`, `{2}`
// stand for the typed message arguments in order.
#include <cstdio>
#include <cstring>

#include "runtime/errors/errors.h"

namespace {

// Turns an identified error into its sentence: the identifier selects a template by linear search,
// and the template is copied into the caller's buffer with arguments in place of placeholders. A
// caller that holds its own text enters at formatMessageText and skips the table. Text that does
// not fit is cut.
struct CatalogEntry {
  const char* identifier;
  const char* text;
};

constexpr CatalogEntry kCatalog[] = {
    {"EMLRT:runTime:WrongNumberOfInputs", "{2}_mex takes exactly {1} inputs."},
    {"EMLRT:runTime:TooManyOutputArguments",
     "Too many output arguments: {1}_mex returns fewer outputs than were requested."},
    {"Coder:toolbox:int_forloop_overflow",
     "The loop counter of class {1} would overflow on the last iteration of the loop."},
};

void appendArgument(const MessageArgument& argument, char*& out, const char* end) {
  int written = argument.classId == 4
                    ? std::snprintf(out, size_t(end - out), "%s", argument.text)
                    : std::snprintf(out, size_t(end - out), "%d", int(argument.integer));
  // snprintf returns the untruncated length, so a cut argument moves the cursor only to the
  // terminator: with 10 bytes left and 15 characters wanted, it advances 9.
  if (written > 0) out += written < end - out ? written : end - out - 1;
}

}  // namespace

const char* messageText(const char* identifier) {
  for (const CatalogEntry& entry : kCatalog) {
    if (std::strcmp(entry.identifier, identifier) == 0) return entry.text;
  }
  return nullptr;
}

void formatIdentifiedMessage(const RuntimeError& error, char* out, size_t capacity) {
  const char* text = messageText(error.identifier);
  if (text == nullptr) {
    std::snprintf(out, capacity, "Error %s.", error.identifier);
    return;
  }
  formatMessageText(text, error, out, capacity);
}

void formatMessageText(const char* text, const RuntimeError& error, char* out,
                       size_t capacity) {
  char* cursor = out;
  const char* end = out + capacity;
  // Stopping at end - 1 keeps a byte for the final terminator; capacity must be at least 1.
  for (const char* c = text; *c != '\0' && cursor < end - 1; ++c) {
    if (c[0] == '{' && c[1] >= '1' && c[1] <= '9' && c[2] == '}') {
      int position = c[1] - '1';
      // A placeholder without an argument vanishes: {2} with one argument writes nothing.
      if (position < error.argumentCount) appendArgument(error.arguments[position], cursor, end);
      c += 2;
    } else {
      *cursor++ = *c;
    }
  }
  *cursor = '\0';
}
