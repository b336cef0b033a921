// Finding what looks like a key in a text, with PCRE.
#pragma once

#include <memory>

#include "base/text.h"

namespace trandel {

class KeyPattern {
 public:
  // A failure keeps the pattern compiled before.
  [[nodiscard]] bool compile();

  // Makes `matches` the list of all matches of [A-Z]+(_[A-Z]+)+ in `text`, from left to right, each
  // followed by a zero unit. The search runs on the platform's UTF-8 form, and on macOS and Linux
  // that ends before an unpaired high surrogate.
  [[nodiscard]] bool findAll(TextView text, Text& matches) const;

 private:
  struct Free {
    void operator()(void* code) const;
  };

  std::unique_ptr<void, Free> code_;
};

}  // namespace trandel
