// Choosing one language file for each language code.
#pragma once

#include "base/map.h"

namespace trandel {

// `code` and `path` are empty until a file is chosen.
struct FileIndexEntry {
  Text code;
  intptr_t version = 0;
  Text path;
};

// By language code.
using FileIndex = Map<FileIndexEntry>;

// Lets the files of `directory` compete with those already in `fileIndex`: the newest wins, or with
// a `version` other than 0, the last one listed that has it. Unavailable means "no such directory".
platform::Outcome selectFiles(FileIndex& fileIndex, TextView directory, TextView pattern,
                              intptr_t version);

}  // namespace trandel
