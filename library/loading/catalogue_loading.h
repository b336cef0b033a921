// Filling the catalogue from the chosen files.
#pragma once

#include "base/key_table.h"
#include "loading/document_reader.h"
#include "loading/file_selection.h"

namespace trandel {

// Loads every file in `fileIndex`, in walk order. Returns false at the first one that is rejected,
// or when memory runs out; what was stored until then stays.
[[nodiscard]] bool loadCatalogue(Catalogue& catalogue, FileIndex& fileIndex, Encoding encoding);

}  // namespace trandel
