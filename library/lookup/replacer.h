// Replacing every occurrence of one text in another, in linear time whatever the two hold.
#pragma once

#include "base/text.h"

namespace trandel {

class Replacer {
 public:
  // Occurrences are found from left to right and never overlap; what was put in is not searched.
  // `search` is not empty. A failure leaves `text` as it was.
  [[nodiscard]] bool replaceAll(Text& text, TextView search, TextView replacement);

 private:
  [[nodiscard]] bool prepare(TextView search);
  size_t advance(TextView search, size_t matched, char16_t unit);

  // The Knuth-Morris-Pratt table: when a match breaks off after n units, borders_[n - 1] of them
  // still count toward the next one.
  Array<size_t, Heap::strings> borders_;
  Text output_;
};

}  // namespace trandel
