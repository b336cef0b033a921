// A fresh load of the built library, in whichever interface it has.
#pragma once

#include <doctest/doctest.h>

#include <cstdint>
#include <string>

#include "support/allocations.h"
#include "support/folder.h"
#include "support/system.h"
#include "support/texts.h"
#include "trandel.h"

// From the command line.
inline std::string libraryPath;

inline bool isUtf8() { return libraryPath.rfind("-utf8.") != std::string::npos; }

inline std::string notLoadedAnswer() { return isUtf8() ? "NOINIT" : ""; }
inline std::string unknownCodeAnswer() { return isUtf8() ? "NOCODE" : ""; }

// The text of a result.
std::string textAt(const void* result);

// A text in the form of the interface, or an address that is passed as it is.
class Argument {
 public:
  Argument(const std::string& text) : bytes_(text), units_(isUtf8() ? u"" : widen(text)) {}
  Argument(const char* text) : Argument(std::string(text)) {}
  Argument(const void* address) : address_(address), isAddress_(true) {}
  Argument(std::nullptr_t) : isAddress_(true) {}

  const void* get() const {
    if (isAddress_) return address_;
    return isUtf8() ? static_cast<const void*>(bytes_.c_str()) : units_.c_str();
  }

 private:
  std::string bytes_;
  std::u16string units_;
  const void* address_ = nullptr;
  bool isAddress_ = false;
};

class Library {
 public:
  explicit Library(void* (*load)(const std::string&) = loadModule);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { unloadModule(module_); }

  intptr_t init(const Argument& directory, const Argument& pattern = "",
                intptr_t version = 0) const;
  intptr_t isAvailable(const Argument& code) const;
  const void* translateAt(const Argument& code, const Argument& key, intptr_t lower = 0) const;
  const void* compoundAt(const Argument& code, const Argument& text, intptr_t lower = 0) const;

  std::string translate(const Argument& code, const Argument& key, intptr_t lower = 0) const {
    return textAt(translateAt(code, key, lower));
  }
  std::string compound(const Argument& code, const Argument& text, intptr_t lower = 0) const {
    return textAt(compoundAt(code, text, lower));
  }

  // The name of the file from Folder::writeNamed that `code` was loaded from, or "none".
  std::string fileOf(const Argument& code) const {
    return isAvailable(code) != 0 ? translate(code, "FILE") : "none";
  }

 private:
  template <class Result, class... Arguments>
  Result call(const char* name, Arguments... arguments) const;

  void* module_;
};

// A library that has loaded one file as the language "en".
struct English : Library {
  explicit English(const Entries& entries) {
    folder.write("app-1_en.xml", languageFile(entries));
    REQUIRE(init(folder.path()) == 1);
  }

  Folder folder;
};
