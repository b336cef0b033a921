// The four functions: each takes its arguments in, asks, and hands the answer back.
#include "interface/variant.h"
#include "loading/catalogue_loading.h"
#include "lookup/compound.h"
#include "lookup/key_lookup.h"
#include "state.h"
#include "trandel.h"

using namespace trandel;

namespace {

enum InitResult : intptr_t { success = 1, noDirectory = 2, failure = 3 };

// The result that needs no memory.
constexpr td_char emptyText[] = {0};

const td_char* orEmpty(const td_char* text) { return text != nullptr ? text : emptyText; }

// A text argument, for the length of its call.
struct Argument {
  explicit Argument(const td_char* given, decltype(&variant::takeText) take = variant::takeText)
      : text(take(orEmpty(given), scratch)) {}

  // Comes before `text`, whose initialiser already writes to it. As the view may point in here, a
  // copied Argument would look into the original.
  Scratch scratch;
  std::optional<TextView> text;  // nothing when memory ran out
};

// Until a td_init has succeeded no language is found, not even one that a failed call stored.
KeyTable* findLanguage(const Argument& code) {
  // A code that could not be converted for lack of memory looks like an unknown language here.
  return state().loaded && code.text ? state().catalogue.find(*code.text) : nullptr;
}

}  // namespace

// Version 0 takes the newest file of each code, any other number just the files of that version.
// The file index is kept between calls, so files chosen earlier are loaded again unless this call
// replaces them.
intptr_t TRANDEL_CALL td_init(const td_char* directory, const td_char* pattern, intptr_t version) {
  const Argument path(directory, variant::takePath);
  const Argument wildcard(pattern, variant::takePath);
  if (!path.text || !wildcard.text) return failure;

  State& shared = state();
  const auto selected = selectFiles(shared.fileIndex, *path.text, *wildcard.text, version);
  // Not earlier: in the 16-bit interface both arguments may lie in the previous result, which this
  // can release.
  variant::handOutNothing();
  if (selected == platform::Outcome::unavailable) return noDirectory;
  if (selected == platform::Outcome::noMemory) return failure;
  // A failure from here on leaves `loaded` as it was, so after an earlier success the languages
  // stored before the stop can be found.
  if (!loadCatalogue(shared.catalogue, shared.fileIndex, variant::fileEncoding)) return failure;
  if (!shared.keyPattern.compile()) return failure;
  shared.loaded = true;
  return success;
}

intptr_t TRANDEL_CALL td_isLanguageAvailable(const td_char* code) {
  const KeyTable* keyTable = findLanguage(Argument(code));
  variant::handOutNothing();
  return keyTable != nullptr ? 1 : 0;
}

const td_char* TRANDEL_CALL td_translate(const td_char* code, const td_char* key, intptr_t lower) {
  const Argument language(code);
  const Argument name(key);
  if (!language.text || !name.text) return emptyText;

  Scratch scratch;
  TextView text = state().loaded ? variant::unknownCodeText : variant::notLoadedText;
  if (KeyTable* keyTable = findLanguage(language)) {
    text = translateKey(*keyTable, *name.text, lower != 0, scratch);
  }
  return orEmpty(variant::handOut(variant::Function::translate, text));
}

const td_char* TRANDEL_CALL td_translateCompound(const td_char* code, const td_char* text,
                                                 intptr_t lower) {
  constexpr auto function = variant::Function::translateCompound;
  const Argument input(text);
  if (!input.text) return emptyText;

  if (KeyTable* keyTable = findLanguage(Argument(code))) {
    const std::optional<Text> translated = translateCompound(
        state().keyPattern, *keyTable, *input.text, variant::compoundAsksForLowerCase(lower));
    const td_char* result = translated ? variant::handOut(function, translated->view()) : nullptr;
    if (result != nullptr) return result;
  }
  // Reached without a language or when memory ran out, so the host gets its own text back. A
  // failed hand-out leaves `input` readable, even where that lies in an earlier 16-bit result.
  return orEmpty(variant::handOut(function, *input.text));
}
