// The 16-bit interface: texts cross unconverted, and a result lies in its thread's area.
#include "interface/thread_area.h"
#include "interface/variant.h"

namespace trandel::variant {

const TextView notLoadedText;
const TextView unknownCodeText;

const Encoding fileEncoding = Encoding::asDeclared;

// Exactly 1, unlike td_translate and unlike the UTF-8 interface; hosts may rely on it.
bool compoundAsksForLowerCase(intptr_t lower) { return lower == 1; }

void start() { startThreadAreas(); }

void end() { endThreadAreas(); }

std::optional<TextView> takeText(const td_char* text, Scratch& /*scratch*/) {
  return reinterpret_cast<const char16_t*>(text);
}

std::optional<TextView> takePath(const td_char* text, Scratch& scratch) {
  return takeText(text, scratch);
}

const td_char* handOut(Function /*function*/, TextView text) {
  return reinterpret_cast<const td_char*>(putInThreadArea(text));
}

void handOutNothing() { trimThreadArea(); }

}  // namespace trandel::variant
