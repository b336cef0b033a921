// The four functions: each takes its arguments in, asks, and hands the answer back.
#include "interface/variant.h"
#include "loading/catalogue_loading.h"
#include "lookup/key_lookup.h"
#include "state.h"
#include "trandel.h"

using namespace trandel;

namespace {

enum InitResult : intptr_t { success = 1, noDirectory = 2, failure = 3 };

// The result that needs no memory.
constexpr td_char emptyText[] = {0};

// An area that one large call has left bigger than this is given back at the thread's next call.
constexpr size_t mostBytesKept = 256 * size_t{1024};

// Copies two arguments into `area`. One that there is no memory for is left empty.
[[nodiscard]] bool takeIn(ThreadArea& area, const td_char* first, const td_char* second,
                          decltype(&variant::takeText) take = variant::takeText) {
  // The old area lasts to the end of this function: an argument may be the result that lies in it.
  std::optional<ThreadArea> outgrown;
  if (area.bytesHeld() > mostBytesKept) outgrown = std::exchange(area, {});

  area.firstArgument.clear();
  area.secondArgument.clear();
  const bool tookFirst = first == nullptr || take(first, area.firstArgument);
  const bool tookSecond = second == nullptr || take(second, area.secondArgument);
  return tookFirst && tookSecond;
}

// Until a td_init has succeeded no language is found, not even one that a failed call stored.
KeyTable* findLanguage(const Text& code) {
  return state().loaded ? state().catalogue.find(code.view()) : nullptr;
}

const td_char* orEmpty(const td_char* result) { return result != nullptr ? result : emptyText; }

}  // namespace

intptr_t TRANDEL_CALL td_init(const td_char* directory, const td_char* pattern, intptr_t version) {
  State& shared = state();
  ThreadArea* area = shared.threadAreas.current();
  if (area == nullptr || !takeIn(*area, directory, pattern, variant::takePath)) return failure;

  const platform::Outcome selected = selectFiles(shared.fileIndex, area->firstArgument.view(),
                                                 area->secondArgument.view(), version);
  if (selected == platform::Outcome::unavailable) return noDirectory;
  if (selected == platform::Outcome::noMemory) return failure;
  if (!loadCatalogue(shared.catalogue, shared.fileIndex, variant::fileEncoding)) return failure;
  if (!shared.keyPattern.compile()) return failure;
  shared.loaded = true;
  return success;
}

intptr_t TRANDEL_CALL td_isLanguageAvailable(const td_char* code) {
  ThreadArea* area = state().threadAreas.current();
  if (area == nullptr || !takeIn(*area, code, nullptr)) return 0;
  return findLanguage(area->firstArgument) != nullptr ? 1 : 0;
}

const td_char* TRANDEL_CALL td_translate(const td_char* code, const td_char* key, intptr_t lower) {
  ThreadArea* area = state().threadAreas.current();
  if (area == nullptr || !takeIn(*area, code, key)) return emptyText;

  TextView text = state().loaded ? variant::unknownCodeText : variant::notLoadedText;
  if (KeyTable* keyTable = findLanguage(area->firstArgument)) {
    text = translateKey(*keyTable, area->secondArgument.view(), lower != 0, area->lowered);
  }
  return orEmpty(variant::handOut(variant::Function::translate, *area, text));
}

const td_char* TRANDEL_CALL td_translateCompound(const td_char* code, const td_char* text,
                                                 intptr_t lower) {
  constexpr auto function = variant::Function::translateCompound;
  ThreadArea* area = state().threadAreas.current();
  if (area == nullptr) return emptyText;
  KeyTable* keyTable = takeIn(*area, code, text) ? findLanguage(area->firstArgument) : nullptr;
  const TextView unchanged = area->secondArgument.view();

  if (keyTable != nullptr) {
    const std::optional<TextView> translated = area->compound.translate(
        state().keyPattern, *keyTable, unchanged, variant::compoundAsksForLowerCase(lower));
    const td_char* result = translated ? variant::handOut(function, *area, *translated) : nullptr;
    if (result != nullptr) return result;
    area->compound = {};  // memory ran out, and this may hold nearly all of it
  }
  return orEmpty(variant::handOut(function, *area, unchanged));
}
