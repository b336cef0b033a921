/*
 * Loads the library and calls its exports by name. The methods of Library hand their arguments to
 * call, which marks the time spent inside for the allocation hooks. What comes back is a bare
 * address, and textAt turns it into a string.
 */
#include "support/library.h"

#include <stdexcept>

std::string textAt(const void* result) {
  if (result == nullptr) throw std::runtime_error("a result is null");
  return isUtf8() ? static_cast<const char*>(result) : narrow(static_cast<const char16_t*>(result));
}

Library::Library(void* (*load)(const std::string&)) {
  // Loading it again would only return the same module with its old state, so two Library objects
  // can't exist at once.
  if (isModuleLoaded(libraryPath)) throw std::runtime_error("the library is still loaded");
  module_ = load(libraryPath);
  if (module_ == nullptr) throw std::runtime_error("could not load " + libraryPath);
}

template <class Result, class... Arguments>
Result Library::call(const char* name, Arguments... arguments) const {
  using Function = Result(TRANDEL_CALL*)(Arguments...);
  // The cast is unchecked, so the argument types must match the export exactly.
  const auto function = reinterpret_cast<Function>(findExport(module_, name));
  allocations::insideLibrary = true;
  const Result result = function(arguments...);
  allocations::insideLibrary = false;
  return result;
}

intptr_t Library::init(const Argument& directory, const Argument& pattern, intptr_t version) const {
  return call<intptr_t>("td_init", directory.get(), pattern.get(), version);
}

intptr_t Library::isAvailable(const Argument& code) const {
  return call<intptr_t>("td_isLanguageAvailable", code.get());
}

const void* Library::translateAt(const Argument& code, const Argument& key, intptr_t lower) const {
  return call<const void*>("td_translate", code.get(), key.get(), lower);
}

const void* Library::compoundAt(const Argument& code, const Argument& text, intptr_t lower) const {
  return call<const void*>("td_translateCompound", code.get(), text.get(), lower);
}
