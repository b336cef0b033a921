/*
 * Maps the module calls onto the dynamic linker; isModuleLoaded asks without loading, and gives
 * back the reference that a successful query adds.
 */
#include <dlfcn.h>

#include "support/system.h"

void* loadModule(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW); }

void* findExport(void* module, const char* name) { return dlsym(module, name); }

void unloadModule(void* module) { dlclose(module); }

bool isModuleLoaded(const std::string& path) {
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (module != nullptr) dlclose(module);
  return module != nullptr;
}
