#include "lookup/compound.h"

namespace trandel {

std::optional<TextView> CompoundTranslator::translate(const KeyPattern& keyPattern,
                                                      KeyTable& keyTable, TextView text,
                                                      bool lower) {
  if (!keyPattern.findAll(text, subject_, matches_) || !working_.assign(text)) return std::nullopt;

  // Each match, a repeated one too, is replaced all through the text as the earlier ones left it:
  // inside longer keys, and inside what they put in. Language files may rely on that chaining.
  for (TextView matches = matches_.view(); !matches.empty();) {
    const TextView key = takeField(matches, u'\0');
    const std::optional<TextView> stored = keyTable.find(key);
    if (!stored) continue;
    if (lower && !assignLowered(lowered_, *stored)) return std::nullopt;
    if (!replacer_.replaceAll(working_, key, lower ? lowered_.view() : *stored))
      return std::nullopt;
  }
  return working_.view();
}

}  // namespace trandel
