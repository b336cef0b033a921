// Language files like real ones, the same in every run.
#pragma once

#include <string>
#include <vector>

#include "support/folder.h"

// Languages with the codes 0, 1, 2 and so on, and the same keys in each.
struct Languages {
  Languages(size_t languageCount, size_t keyCount);

  Folder folder;
  std::vector<std::string> paths;
  size_t fileBytes = 0;
  Entries entries;  // those of language 0, in another order than in its file
};
