// Warnings raised by the root-modulus routines.
#pragma once

#include "runtime/errors/call_frame.h"
#include "runtime/errors/site_words.h"

// Issues the warning `message`; `frame` is the caller's frame for the
// call. Does not end the call.
void eml_warning(const CallFrame* frame, const IdentifiedMessage& message);

// What the warning's failing sites tell the caller.
extern const SiteWordsTable kEmlWarningWords;
