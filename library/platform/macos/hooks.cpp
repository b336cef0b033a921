#include "platform/platform.h"

namespace {

using Hook = void (*)();

// Placed by hand: Clang turns a destructor attribute into a second initialiser that calls atexit.
__attribute__((used, section("__DATA,__mod_init_func,mod_init_funcs"))) const Hook initialiser =
    trandel::initLibrary;

__attribute__((used, section("__DATA,__mod_term_func,mod_term_funcs"))) const Hook terminator =
    trandel::endLibrary;

}  // namespace
