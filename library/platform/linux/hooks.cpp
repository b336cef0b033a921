/*
 * Ties the library's setup and teardown to its loading and unloading.
 */
#include "platform/platform.h"

namespace {

[[gnu::constructor]] void onLoad() { trandel::initLibrary(); }

[[gnu::destructor]] void onUnload() { trandel::endLibrary(); }

}  // namespace
