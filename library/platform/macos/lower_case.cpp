#include <ctype.h>

#include "platform/platform.h"

namespace trandel::platform {

void lowerCase(char16_t* text) {
  // Widened with its sign, a unit from 0x8000 up is no letter in any locale and stays as it is.
  for (; *text != 0; ++text) *text = static_cast<char16_t>(__tolower(static_cast<int16_t>(*text)));
}

}  // namespace trandel::platform
