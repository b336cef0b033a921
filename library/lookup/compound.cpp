#include "lookup/compound.h"

#include "base/scratch.h"
#include "lookup/replacer.h"

namespace trandel {

std::optional<Text> translateCompound(const KeyPattern& keyPattern, KeyTable& keyTable,
                                      TextView text, bool lower) {
  Text matches;
  Text working;
  if (!keyPattern.findAll(text, matches) || !working.append(text)) return std::nullopt;

  // Each match, a repeated one too, is replaced all through the text as the earlier ones left it:
  // inside longer keys, and inside what they put in. Language files may rely on that chaining.
  Replacer replacer;
  Scratch scratch;
  for (TextView left = matches.view(); !left.empty();) {
    const TextView key = takeField(left, u'\0');
    std::optional<TextView> replacement = keyTable.find(key);
    if (!replacement) continue;
    if (lower) replacement = lowered(*replacement, scratch);
    if (!replacement || !replacer.replaceAll(working, key, *replacement)) return std::nullopt;
  }
  return working;
}

}  // namespace trandel
