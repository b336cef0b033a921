// All that differs between the UTF-8 and the 16-bit interface. The build picks one of two sources.
#pragma once

#include "interface/thread_area.h"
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

// These append the host's text, which is not null, to `argument`.
[[nodiscard]] bool takeText(const td_char* text, Text& argument);
[[nodiscard]] bool takePath(const td_char* text, Text& argument);

enum class Function { translate, translateCompound };

// Copies `text` to where the host may read it, in place of an earlier result.
[[nodiscard]] const td_char* handOut(Function function, ThreadArea& area, TextView text);

}  // namespace trandel::variant
