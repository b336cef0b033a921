// All that differs between the UTF-8 and the 16-bit interface. The build picks one of two sources.
#pragma once

#include "base/scratch.h"
#include "loading/document_reader.h"
#include "trandel.h"

namespace trandel::variant {

// What td_translate answers when it has no language to look in.
extern const TextView notLoadedText;
extern const TextView unknownCodeText;

extern const Encoding fileEncoding;

bool compoundAsksForLowerCase(intptr_t lower);

// The interface's share of library start and end.
void start();
void end();

// These give the host's text, which is not null, in 16-bit units: in `scratch`, or where it lies.
// It may be an earlier result, so it is valid only until one of the two functions below succeeds.
[[nodiscard]] std::optional<TextView> takeText(const td_char* text, Scratch& scratch);
[[nodiscard]] std::optional<TextView> takePath(const td_char* text, Scratch& scratch);

enum class Function { translate, translateCompound };

// Copies `text` to where the host may read it, in place of an earlier result.
[[nodiscard]] const td_char* handOut(Function function, TextView text);

// For a call that has no text to hand out, but may end the life of an earlier result all the same.
void handOutNothing();

}  // namespace trandel::variant
