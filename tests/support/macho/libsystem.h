// The few functions and data of macOS's C library that the libraries import, on top of Linux's.
#pragma once

#include <string>

// Of this program, and so of the libraries that it can load.
constexpr bool is64Bit = sizeof(void*) == 8;

// What to bind to a symbol, named as in a Mach-O file. Throws for one that is not here.
void* findImport(std::string name);
