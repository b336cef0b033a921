// The text of one key.
#pragma once

#include "base/key_table.h"

namespace trandel {

// The empty text when the key is missing or memory ran out. A text in lower case lies in `lowered`.
TextView translateKey(KeyTable& keyTable, TextView key, bool lower, Text& lowered);

}  // namespace trandel
