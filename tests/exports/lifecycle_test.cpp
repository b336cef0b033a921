/*
 * Follows the library from loading to unloading: what it answers before the first successful
 * td_init, what later calls change, and what becomes of threads and thread-local slots at the end.
 * A Library object stands for one load, so its scope decides when the unloading happens. Several
 * tests therefore care about whether a thread or folder is declared outside that scope.
 */
#include "support/library.h"

namespace {

void checkNotLoaded(const Library& library) {
  CHECK(library.isAvailable("de") == 0);
  CHECK(library.translate("de", "FILE") == notLoadedAnswer());
  CHECK(library.translate("de", "AB_CD", 1) == notLoadedAnswer());
  // Before loading, compound hands back its text, while translate gives a fixed answer.
  CHECK(library.compound("de", "AB_CD ä 😀") == "AB_CD ä 😀");
}

}  // namespace

TEST_CASE("nothing is answered until td_init has returned 1, and always afterwards") {
  const Folder folder;
  folder.writeNamed({"a-1_de.xml"});
  // An unclosed root makes the call below fail with 3, after the German file has been recorded.
  folder.write("a-1_en.xml", "<r>");
  const Library library;
  checkNotLoaded(library);
  CHECK(library.init(folder.path() + "/missing") == 2);
  checkNotLoaded(library);
  CHECK(library.init(folder.path()) == 3);
  checkNotLoaded(library);

  // What the failed call stored appears now, though its file is gone.
  std::filesystem::remove(folder / "a-1_de.xml");
  folder.writeNamed({"a-1_en.xml"});
  CHECK(library.init(folder.path()) == 1);
  CHECK(library.fileOf("de") == "a-1_de.xml");
  CHECK(library.compound("de", "AB_CD") == "AB_CD");

  folder.write("a-1_en.xml", "<r>");
  // Neither failure takes the library back to its unloaded state; the old entries go on answering.
  CHECK(library.init(folder.path()) == 3);
  CHECK(library.init("") == 2);
  CHECK(library.fileOf("en") == "a-1_en.xml");
}

TEST_CASE("a rejected file stops the loading at its place in the walk order") {
  const Folder empty;
  const Folder folder;
  const Library library;
  // One success, even over an empty folder, switches the answers on, so that the failed loading
  // below can be observed.
  REQUIRE(library.init(empty.path()) == 1);

  // Buckets: de 257, fr 396, and 329 for all three spellings of en, walked newest first.
  folder.writeNamed({"a-1_fr_En.xml", "b-1_EN_de.xml"});
  folder.write("c-2_en.xml", "not XML");
  folder.write("a-0_En_en_EN.xml", "");
  // The empty file adds no texts but records the spellings in the order En, en, EN. The walk then
  // takes de, EN and en, whose file is rejected, and never gets to En or fr.
  REQUIRE(library.init(folder.path(), "a-0*") == 1);
  CHECK(library.init(folder.path()) == 3);
  CHECK(library.isAvailable("de") == 1);
  CHECK(library.isAvailable("EN") == 1);
  CHECK(library.isAvailable("En") == 0);
  CHECK(library.isAvailable("fr") == 0);

  CHECK_MESSAGE(library.init(empty.path()) == 3, "the rejected file stays recorded");
}

TEST_CASE("a later td_init adds, replaces and reads again, but removes nothing") {
  const English library({{"OLD", "kept"}, {"BOTH", "first"}, {"GONE", "text"}});
  const Folder other;
  other.write("app-2_en.xml", languageFile({{"BOTH", "second, and longer"}, {"GONE", ""}}));
  CHECK(library.init(other.path()) == 1);
  CHECK(library.translate("en", "OLD") == "kept");
  CHECK(library.translate("en", "BOTH") == "second, and longer");
  CHECK(library.translate("en", "GONE") == "");

  other.write("app-2_en.xml", languageFile({{"BOTH", "third"}}));
  // The folder named here is the first one, yet the changed file in the other folder is read
  // again, because it is still recorded.
  CHECK(library.init(library.folder.path()) == 1);
  CHECK(library.translate("en", "BOTH") == "third");
}

TEST_CASE("the library unloads, and starts empty, 1,500 times over") {
  const Folder folder;
  folder.writeNamed({"a-1_de.xml"});
  const size_t freeSlots = withoutThreadSlots([] {});
  // 1,500 loads are more than a process has slots, 1,088 on Windows and 1,024 with glibc, so
  // losing one at each unloading would end in failure.
  for (int load = 0; load < 1500; ++load) {
    const Library library;
    REQUIRE(library.isAvailable("de") == 0);
    REQUIRE(library.init(folder.path()) == 1);
    REQUIRE(library.fileOf("de") == "a-1_de.xml");
  }
  CHECK(withoutThreadSlots([] {}) == freeSlots);
}

TEST_CASE("a thread that has called may end after the unloading") {
  // Declared outside the loop, the thread outlives both loads. In the second one it must not take
  // what the first left behind for its own.
  SmallThread thread;
  for (int load = 0; load < 2; ++load) {
    const English library(Entries{{"KEY", "text"}});
    thread.run([&] {
      const void* result = library.translateAt("en", "KEY");
      CHECK(textAt(result) == "text");
      allocations::excuseLeak(result);
    });
  }
}

TEST_CASE("the library works in a process that has no thread-local slot left") {
  withoutThreadSlots([] {
    const Library library;
    checkNotLoaded(library);
    const void* held = library.compoundAt("de", "mine");
    // A call on another thread must leave the held result alone, even though no slot tells the
    // threads apart.
    SmallThread().run([&] { CHECK(library.translate("de", "KEY") == notLoadedAnswer()); });
    CHECK(textAt(held) == "mine");
    CHECK(library.init(Folder().path()) == 1);
  });
}

// This leaves the library loaded, so it has a process of its own.
TEST_CASE("a thread that has called may be alive at exit" * doctest::test_suite("exit")) {
  // Neither object is ever deleted, so the process exits with the thread alive and the library
  // loaded.
  static const Library* volatile library = new Library();
  static SmallThread* volatile thread = new SmallThread();
  thread->run([] { checkNotLoaded(*library); });
}
