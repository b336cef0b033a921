// Translating the keys that are written in a text.
#pragma once

#include "base/key_table.h"
#include "lookup/key_pattern.h"
#include "lookup/replacer.h"

namespace trandel {

// Keeps its working memory from one text to the next, and nothing else.
class CompoundTranslator {
 public:
  // The result is valid until the next call. Gives nothing when memory ran out.
  [[nodiscard]] std::optional<TextView> translate(const KeyPattern& keyPattern, KeyTable& keyTable,
                                                  TextView text, bool lower);

  size_t bytesHeld() const {
    return subject_.bytesHeld() + matches_.bytesHeld() + working_.bytesHeld() +
           lowered_.bytesHeld() + replacer_.bytesHeld();
  }

 private:
  Bytes subject_;
  Text matches_;
  Text working_;
  Text lowered_;
  Replacer replacer_;
};

}  // namespace trandel
