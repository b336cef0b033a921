// What the name of a language file says: "app-012_de_at.xml" is version 12 of "de" and of "at".
#pragma once

#include "base/text.h"

namespace trandel {

// The number in the three units after the first "-": decimal, "$" hexadecimal or "%" binary.
// From 0 to 999, and 0 when there is none.
intptr_t versionOf(TextView name);

// Every "_" starts a code.
size_t codeCountOf(TextView name);

// Makes `code` the name's code number `index`, counted from 0, with every ".xml" removed.
[[nodiscard]] bool readCode(TextView name, size_t index, Text& code);

}  // namespace trandel
