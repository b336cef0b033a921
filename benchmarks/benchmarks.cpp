// Times the exports of the built library, each beside the least that its work could cost.
#include <dlfcn.h>
#include <expat.h>
#include <malloc.h>
#include <pcre.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "data.h"
#include "report.h"
#include "support/texts.h"
#include "trandel.h"

namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

// A wrong answer must not pass for a fast one.
void require(bool holds) {
  // main catches nothing, so a wrong answer ends the run before the table is printed.
  if (!holds) throw std::logic_error("a benchmark got a wrong answer");
}

// A fresh load of the library.
class Library {
 public:
  // The initialiser of module_ has already run here, although it stands at the end of the class.
  Library() { require(module_ != nullptr); }
  // A copy would hold the same handle and pass it to dlclose a second time.
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { dlclose(module_); }

  // Callers give the type as decltype of the declaration in trandel.h, so the cast follows the
  // signature found there.
  template <class Function>
  Function* find(const char* name) const {
    return reinterpret_cast<Function*>(dlsym(module_, name));
  }

  void load(const Languages& languages) const {
    require(find<decltype(td_init)>("td_init")(widen(languages.folder.path()).c_str(), u"", 0) ==
            1);
  }

 private:
  // RTLD_NOW binds the symbols at once, so no timed call pays for binding them later.
  void* module_ = dlopen(LIBRARY_PATH, RTLD_NOW);
};

// Times td_init alone, each time on a library that has loaded nothing yet.
void init(State& state, const Languages& languages) {
  std::optional<Library> library;
  while (state.KeepRunning()) {
    state.PauseTiming();
    // emplace destroys the old Library before it makes the new one. While a handle is still open,
    // dlopen returns the module already in memory, with its languages loaded.
    library.emplace();
    state.ResumeTiming();
    library->load(languages);
  }
}

// Has Expat read straight into its own buffer and tokenise the whole file, and keeps nothing of
// what it finds.
void parseWithEmptyHandlers(const std::string& path) {
  constexpr int pieceSize = 16384;
  // A generic lambda without captures converts to any of the handler types used below, so one
  // serves for start, end and text.
  const auto ignore = [](auto... /*arguments*/) {};
  std::FILE* file = std::fopen(path.c_str(), "r");
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetElementHandler(parser, ignore, ignore);
  XML_SetCharacterDataHandler(parser, ignore);
  // A short read marks the end. A file of 40,000 bytes comes as 16,384, 16,384 and 7,232; one of
  // exactly 32,768 needs a third read of 0 bytes to carry the final flag.
  for (int size = pieceSize; size == pieceSize;) {
    size = static_cast<int>(std::fread(XML_GetBuffer(parser, pieceSize), 1, pieceSize, file));
    require(XML_ParseBuffer(parser, size, int{size < pieceSize}) == XML_STATUS_OK);
  }
  XML_ParserFree(parser);
  std::fclose(file);
}

void initFloor(State& state, const Languages& languages) {
  while (state.KeepRunning()) {
    for (const std::string& path : languages.paths) parseWithEmptyHandlers(path);
  }
}

// Asks for each key in turn, over and over.
template <class Ask>
void askForKeys(State& state, const Languages& languages, Ask ask) {
  // Widening the keys and checking each answer happen before the timed loop, which then holds
  // nothing but the calls.
  std::vector<std::u16string> keys;
  for (const auto& [key, text] : languages.entries) {
    require(ask(keys.emplace_back(widen(key)).c_str()) == widen(text));
  }
  // A pass counts as keys.size() iterations, so the time is per key: 1,000 keys in 50,000 ns are
  // reported as 50.
  while (state.KeepRunningBatch(static_cast<int64_t>(keys.size()))) {
    for (const std::u16string& key : keys) DoNotOptimize(ask(key.c_str()));
  }
}

void translate(State& state, const Languages& languages) {
  const Library library;
  library.load(languages);
  auto* function = library.find<decltype(td_translate)>("td_translate");
  // Language 0 is the one whose texts languages.entries holds, so the answers can be checked
  // against them.
  askForKeys(state, languages, [&](const char16_t* key) { return function(u"0", key, 0); });
}

void translateFloor(State& state, const Languages& languages) {
  std::unordered_map<std::u16string, std::u16string> map;
  // Filled from the last entry to the first, while askForKeys goes from first to last, so lookups
  // do not meet the nodes in the order of their allocation.
  for (const auto& [key, text] : Entries(languages.entries.rbegin(), languages.entries.rend())) {
    map[widen(key)] = widen(text);
  }
  // The keys asked for are those just stored, so find cannot give end(). Each lookup includes
  // building a string from the key and copying the text.
  askForKeys(state, languages, [&](const char16_t* key) { return map.find(key)->second; });
}

// Sentences with `matches` keys each, and their translations.
Entries makeSentences(const Languages& languages, size_t matches) {
  // None of these words has an underscore, so the keys are the only matches in a sentence.
  const char* const words[] = {" Choose ", " from the ", " menu, then ", " or ", " to leave "};
  // About 500 keys in all: 5 matches give 100 sentences, 100 give 5, and 1,000 give a single one.
  Entries sentences(std::max<size_t>(500 / matches, 1));
  // Runs on across the sentences, so no key is used twice. The language needs at least as many
  // entries as are used here, or at() throws.
  size_t count = 0;
  for (auto& [sentence, translation] : sentences) {
    for (size_t match = 0; match < matches; ++match) {
      const auto& [key, text] = languages.entries.at(count++);
      sentence += words[match % std::size(words)] + key;
      translation += words[match % std::size(words)] + text;
    }
  }
  return sentences;
}

void compound(State& state, const Languages& languages, size_t matches) {
  const Library library;
  library.load(languages);
  auto* function = library.find<decltype(td_translateCompound)>("td_translateCompound");
  std::vector<std::u16string> texts;
  for (const auto& [sentence, translation] : makeSentences(languages, matches)) {
    require(function(u"0", texts.emplace_back(widen(sentence)).c_str(), 0) == widen(translation));
  }
  // An iteration is one whole sentence here, not one key, so the time grows with `matches`.
  while (state.KeepRunningBatch(static_cast<int64_t>(texts.size()))) {
    for (const std::u16string& text : texts) DoNotOptimize(function(u"0", text.c_str(), 0));
  }
}

// Only finds the keys and replaces nothing. It works on the UTF-8 sentences as they are, without
// widening them.
void compoundFloor(State& state, const Languages& languages, size_t matches) {
  const char* error = nullptr;
  int errorOffset = 0;
  pcre* pattern = pcre_compile("[A-Z]+(_[A-Z]+)+", PCRE_UTF8, &error, &errorOffset, nullptr);
  const Entries sentences = makeSentences(languages, matches);
  while (state.KeepRunningBatch(static_cast<int64_t>(sentences.size()))) {
    for (const auto& [sentence, translation] : sentences) {
      // PCRE returns offsets in the first two thirds of this vector, so there is room for the
      // whole match but not for the group. pcre_exec then returns 0 for a match, hence the test
      // for >= 0.
      int offsets[3] = {};
      size_t found = 0;
      // offsets[1] is the end of the last match and starts at 0, so each search goes on where the
      // previous one stopped. Without PCRE_NO_UTF8_CHECK, the subject would be validated again for
      // each match.
      while (pcre_exec(pattern, nullptr, sentence.data(), static_cast<int>(sentence.size()),
                       offsets[1], PCRE_NO_UTF8_CHECK, offsets, 3) >= 0) {
        ++found;
      }
      require(found == matches);
    }
  }
  pcre_free(pattern);
}

double heapHeldAfterLoading(const Languages& languages) {
  const auto heapInUse = [] {
    // glibc counts blocks that it maps separately in hblkhd, not in uordblks, so large tables
    // would be missed without the sum.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
  };
  // Opened before the first reading, so what the dynamic loader allocates is not counted. It
  // closes only after the difference has been taken.
  const Library library;
  const double before = heapInUse();
  library.load(languages);
  return heapInUse() - before;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The benchmarks hold references to these four, so they must live until RunSpecifiedBenchmarks
  // returns.
  const Languages many(150, 2'000);
  const Languages small(1, 1'000);
  const Languages medium(1, 14'000);
  const Languages large(1, 100'000);

  Report report;
  // Adds a row and registers its two benchmarks. The report joins them by name alone, so each
  // `work` must be unique.
  const auto time = [&](const std::string& work, double mustReach, double aim, auto* ours,
                        auto* floor, auto... arguments) {
    report.addRow(work, mustReach, aim);
    // The registration keeps copies of the arguments; std::cref makes that a copy of a reference,
    // not of a Languages.
    benchmark::RegisterBenchmark(work.c_str(), ours, arguments...);
    benchmark::RegisterBenchmark(Report::floorOf(work).c_str(), floor, arguments...);
  };
  time("td_init, 150 languages of 2,000 keys", 1.8, 1.3, init, initFloor, std::cref(many));
  time("td_init, 1 language of 100,000 keys", 1.8, 1.3, init, initFloor, std::cref(large));
  time("td_translate, 1,000 keys", 1.5, 0.5, translate, translateFloor, std::cref(small));
  time("td_translate, 14,000 keys", 1.5, 0.5, translate, translateFloor, std::cref(medium));
  time("td_translate, 100,000 keys", 1.5, 0.5, translate, translateFloor, std::cref(large));
  time("td_translateCompound, 5 matches", 2.5, 1.3, compound, compoundFloor, std::cref(medium), 5U);
  for (const size_t matches : {10U, 100U, 1000U}) {
    const std::string work = "td_translateCompound, " + std::to_string(matches) + " matches";
    time(work, 0, 0, compound, compoundFloor, std::cref(medium), matches);
  }

  // Measures at once instead of registering a benchmark, so each side has a single sample. The
  // floor is the size of the files in bytes.
  const auto weigh = [&](const std::string& work, const Languages& languages) {
    report.addRow(work, 3, 1.8);
    report.addSample(work, heapHeldAfterLoading(languages));
    report.addSample(Report::floorOf(work), static_cast<double>(languages.fileBytes));
  };
  weigh("heap, 150 languages of 2,000 keys", many);
  weigh("heap, 1 language of 100,000 keys", large);

  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
}
