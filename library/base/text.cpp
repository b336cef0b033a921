/*
 * Copies a text into lower case, dropping the zero that the mapping needs.
 */
#include "base/text.h"

namespace trandel {

bool assignLowered(Text& lowered, TextView text) {
  if (!assignTerminated(lowered, text)) return false;
  platform::lowerCase(lowered.begin());
  lowered.truncate(text.size());
  return true;
}

}  // namespace trandel
