// Reading a language file into a document, with Expat.
#pragma once

#include <optional>

#include "loading/document.h"

namespace trandel {

// Either way, a file that starts like UTF-16 is read as UTF-16.
enum class Encoding { utf8Forced, asDeclared };

// No document for a file that can't be opened, is empty, or has 2 GiB or more. Lack of memory gives
// a rejected document instead, so that it never passes for a missing file.
std::optional<Document> readDocument(TextView path, Encoding encoding, const char* attributeName);

}  // namespace trandel
