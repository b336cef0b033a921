// The few functions and data of macOS's C library that the libraries import, on top of Linux's.
#pragma once

#include <string>

// What to bind to a symbol, named as in a Mach-O file. Throws for one that is not here.
void* findImport(std::string name);
