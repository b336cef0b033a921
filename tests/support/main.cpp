// Usage: PROGRAM [DOCTEST_OPTION...] [LIBRARY]
#define DOCTEST_CONFIG_IMPLEMENT
#include "support/library.h"

int main(int argc, char** argv) {
  libraryPath = argv[argc - 1];
  return doctest::Context(argc, argv).run();
}
