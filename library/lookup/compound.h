// Translating the keys that are written in a text.
#pragma once

#include "base/key_table.h"
#include "lookup/key_pattern.h"

namespace trandel {

// Gives nothing when memory ran out.
[[nodiscard]] std::optional<Text> translateCompound(const KeyPattern& keyPattern,
                                                    KeyTable& keyTable, TextView text, bool lower);

}  // namespace trandel
