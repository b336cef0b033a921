// The 16-bit interface: texts cross unconverted, and a result lies in its thread's area.
#include "interface/variant.h"

namespace trandel::variant {

const TextView notLoadedText;
const TextView unknownCodeText;

const Encoding fileEncoding = Encoding::asDeclared;

// Exactly 1, unlike td_translate and unlike the UTF-8 interface; hosts may rely on it.
bool compoundAsksForLowerCase(intptr_t lower) { return lower == 1; }

void start() {}

void end() {}

bool takeText(const char16_t* text, Text& argument) { return argument.append(text); }

bool takePath(const char16_t* text, Text& argument) { return takeText(text, argument); }

const char16_t* handOut(Function /*function*/, ThreadArea& area, TextView text) {
  Text& result = area.threadResultArea;
  return assignTerminated(result, text) ? result.begin() : nullptr;
}

}  // namespace trandel::variant
