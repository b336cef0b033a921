#include "lookup/key_lookup.h"

namespace trandel {

TextView translateKey(KeyTable& keyTable, TextView key, bool lower, Scratch& scratch) {
  const std::optional<TextView> text = keyTable.find(key);
  if (!lower) return text.value_or(TextView());
  if (text) return lowered(*text, scratch).value_or(TextView());

  // Asking in lower case adds a missing key, which compound texts lose from then on. Whether there
  // is memory for it makes no difference to this answer.
  static_cast<void>(keyTable.store(key, {}));
  return {};
}

}  // namespace trandel
