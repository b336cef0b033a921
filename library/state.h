// What the library keeps from one call to the next. Nothing guards it: the host keeps calls apart.
#pragma once

#include "base/key_table.h"
#include "loading/file_selection.h"
#include "lookup/key_pattern.h"

namespace trandel {

struct State {
  FileIndex fileIndex;
  Catalogue catalogue;
  KeyPattern keyPattern;
  bool loaded = false;  // some td_init has returned 1, so keyPattern is compiled
};

State& state();

}  // namespace trandel
