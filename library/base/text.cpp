#include "base/text.h"

namespace trandel {

bool assignLowered(Text& lowered, TextView text) {
  if (!lowered.assign(text) || !lowered.push(0)) return false;
  platform::lowerCase(lowered.begin());
  lowered.truncate(text.size());
  return true;
}

}  // namespace trandel
