// The text of one key.
#pragma once

#include "base/key_table.h"
#include "base/scratch.h"

namespace trandel {

// The empty text when the key is missing or memory ran out. A text in lower case lies in `scratch`.
TextView translateKey(KeyTable& keyTable, TextView key, bool lower, Scratch& scratch);

}  // namespace trandel
