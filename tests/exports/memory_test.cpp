/*
 * Makes allocations fail and measures the bytes left in use, to establish what the library answers
 * without memory and how much it may keep. A module loaded by loadWatchedModule has its
 * allocations seen by FailWhen and growthOver. Scenario runs one fixed series of calls with
 * failures at chosen points, and the other tests set limits well below the cost of a leak or a
 * needless copy.
 */
#include <algorithm>
#include <climits>

#include "support/library.h"

namespace {

using allocations::bytesInUse;
using allocations::FailWhen;
using allocations::growthOver;

// The C library keeps some memory from its first two loads of a library, and from its first thread.
template <class Work>
void warmUp(Work work) {
  work();
  work();
}

// Runs calls, and checks that each gives its right answer unless an allocation failed in it.
class Scenario {
 public:
  // The allocations from number `first` to number `last` fail.
  Scenario(int first, int last) : first_(first), last_(last) {}

  // Returns whether it got as far as allocation number `first`.
  bool run(const Folder& folder) {
    const FailWhen failing([&](size_t /*size*/) {
      // With both limits at INT_MAX nothing fails in practice. Setting last_ to -1 later has the
      // same effect, since the count is never negative.
      const bool fails = count_ >= first_ && count_ <= last_;
      ++count_;
      failed_ |= fails;
      return fails;
    });
    const Library library(loadWatchedModule);
    // Forgets a failure from the loading itself, which would otherwise be charged to the first
    // call.
    takeFailure();
    expect(library.translate("en", "AB_CD"), notLoadedAnswer(), {""});

    const bool loadedOld = load(library, folder.path() + "/old");
    // A new thread has no area yet, so its calls go through the allocation of one as well.
    if (loadedOld) SmallThread().run([&] { ask(library); });
    const bool loadedNew = load(library, folder.path() + "/new");
    // Taken before memory is back, because the calls below go on counting and could pass the
    // number without a failure.
    const bool reached = count_ > first_;

    last_ = -1;  // memory is back
    CHECK(library.isAvailable("en") == int{loadedOld || loadedNew});
    const std::string text = library.translate("en", "AB_CD");
    // A failed second loading may or may not have replaced the text already, but it must not lose
    // it or mix the two.
    if (loadedOld) CHECK((text == "Old\r\nText" || text == "New Text"));
    CHECK(library.init(folder.path() + "/old") == 1);
    CHECK(library.init(folder.path() + "/new") == 1);
    CHECK(library.compound("en", "AB_CD, IJ_KL") == "New Text, Added");
    // The German texts come from the old file alone. EF_GH is the default key of its second entry.
    CHECK(library.compound("de", "AB_CD, EF_GH") == "Old\r\nText, Ünë");
    return reached;
  }

 private:
  // Clears the flag as it reads it, so each failure counts for one call only.
  bool takeFailure() { return std::exchange(failed_, false); }

  bool load(const Library& library, const std::string& directory) {
    const intptr_t result = library.init(directory, "*.xml");
    CHECK(result == (takeFailure() ? 3 : 1));
    return result == 1;
  }

  void ask(const Library& library) {
    expect(std::to_string(library.isAvailable("en")), "1", {"0"});
    expect(library.translate("en", "AB_CD", 1), "old\r\ntext", {""});
    // Asking in lower case adds the missing key, so this also tests a failure while the table
    // grows.
    expect(library.translate("en", "A_KEY_THAT_IS_MISSING", 1), "", {""});
    const std::string text = "AB_CD and then AB_CD again, in a longer text";
    expect(library.compound("en", text, 1),
           "old\r\ntext and then old\r\ntext again, in a longer text", {text, ""});
  }

  void expect(const std::string& answer, const std::string& right,
              const std::vector<std::string>& withoutMemory) {
    CAPTURE(answer);
    // After a failure the right answer is not accepted either: a call that lost an allocation has
    // to show it.
    const std::vector<std::string> allowed = takeFailure() ? withoutMemory : std::vector{right};
    CHECK(std::find(allowed.begin(), allowed.end(), answer) != allowed.end());
  }

  int first_;
  int last_;
  int count_ = 0;
  bool failed_ = false;
};

}  // namespace

TEST_CASE("each allocation may fail, alone or with all that follow") {
  const Folder folder;
  // The file mixes a document type, a comment, an instruction, CDATA and an attribute of 40,000
  // characters, so that the failures can hit many paths of the parsing.
  folder.write("old/a-1_en_de.xml",
               "<?xml version='1.0'?>\r\n<!DOCTYPE r [<!ATTLIST s n CDATA 'EF_GH'>]>"
               "<r><!--c--><?p d?><s n='AB_CD'>Old\n<![CDATA[x]]>Text</s>"
               "<s>Ünë</s><big n='" +
                   repeat("a", 40'000) + "'/></r>");
  folder.write("new/a-2_en.xml", languageFile({{"AB_CD", "New Text"}, {"IJ_KL", "Added"}}));
  warmUp([&] { Scenario(INT_MAX, INT_MAX).run(folder); });

  int point = 0;
  // The loop ends with the first point that a run no longer reaches, which leaves in point the
  // number of allocations tried.
  for (bool reached = true; reached; point += int{reached}) {
    CAPTURE(point);
    for (const int last : {point, INT_MAX}) {
      CHECK(growthOver([&] { reached = Scenario(point, last).run(folder); }) == 0);
    }
  }
  MESSAGE("allocation points failed: ", point);
  // A watch that saw few or no allocations would let the loop pass without testing much.
  CHECK(point > 100);
}

TEST_CASE("a text that doubles at each match comes back unchanged") {
  const Folder folder;
  folder.write("a-1_en.xml", languageFile({{"AB_CD", "AB_CD AB_CD"}}));
  const Library library(loadWatchedModule);
  REQUIRE(library.init(folder.path()) == 1);

  // Each of the 64 finds doubles the number of keys in the text, so the full result could never be
  // held. The limit of a million bytes makes the library give up early.
  const FailWhen failing([](size_t size) { return size > 1'000'000; });
  const std::string text = repeat("AB_CD ", 64);
  CHECK(growthOver([&] { CHECK(library.compound("en", text) == text); }) < 10'000);
  CHECK(library.compound("en", "AB_CD") == "AB_CD AB_CD");
}

TEST_CASE("a default attribute is held once, not once for each element") {
  const Folder folder;
  folder.write("a-1_en.xml", "<!DOCTYPE r [<!ATTLIST e n CDATA '" + repeat("a", 100'000) +
                                 "'>]><r>" + repeat("<e/>", 10'000) + "</r>");
  const Library library(loadWatchedModule);
  // A copy of the 100,000 characters for each of the 10,000 elements would take a gigabyte, a
  // hundred times what is allowed here.
  const std::ptrdiff_t most = bytesInUse + 10'000'000;
  const FailWhen failing([&](size_t /*size*/) { return bytesInUse > most; });
  CHECK(library.init(folder.path()) == 1);
}

TEST_CASE("empty keys and texts take no room") {
  const Folder folder;
  folder.write("a-1_en.xml", "<r>" + repeat("<s/>", 100'000) + "</r>");
  const Library library(loadWatchedModule);
  // The limit comes to less than one byte for each entry.
  CHECK(growthOver([&] { CHECK(library.init(folder.path()) == 1); }) < 100'000);
}

TEST_CASE("memory stays flat") {
  const Folder folder;
  const Library library(loadWatchedModule);
  const auto ask = [&] {
    CHECK(library.translate("en", "EF_GH", 1) == "text");
    CHECK(library.compound("en", "EF_GH!", 1) == "text!");
  };
  const auto round = [&](size_t length) {
    folder.write("a-1_en.xml", languageFile({{"AB_CD", repeat("a", length)}, {"EF_GH", "Text"}}));
    CHECK(library.init(folder.path()) == 1);
    ask();
    SmallThread().run(ask);
  };
  // An unmeasured first round gets the one-time allocations out of the way.
  round(1);

  // An allocator may round a block up by a few bytes; a leak in every round would be far more.
  CHECK(growthOver([&] {
          // The texts get shorter each time. Were the old ones kept, they would add up to 45,150
          // characters.
          for (size_t length = 300; length > 0; --length) round(length);
          library.compoundAt("en", repeat("large ", 100'000));
          ask();
        }) < 1000);
}

TEST_CASE("a large result goes at its thread's next call, whichever that is") {
  if (isUtf8()) return;  // there it must outlast the calls of the other functions
  const Library library(loadWatchedModule);
  // Each call gets the large result as its argument, so it has to finish reading the text before
  // letting it go.
  const std::function<void(const void*)> calls[] = {
      [&](const void* result) { CHECK(library.init(result) == 2); },
      [&](const void* result) { CHECK(library.isAvailable(result) == 0); },
      [&](const void* result) { CHECK(library.translate("en", result) == ""); },
      [&](const void* result) { CHECK(library.compound(result, "short") == "short"); },
  };
  for (const auto& call : calls) {
    CHECK(growthOver([&] { call(library.compoundAt("en", repeat("a", 200'000))); }) < 1000);
  }
}

TEST_CASE("a thread's area goes when the thread ends") {
  const Library library(loadWatchedModule);
  const auto ask = [&] { library.compoundAt("en", repeat("a", 50'000)); };
  // Allocates the shared result beforehand, so that the thread's call below adds nothing lasting.
  if (isUtf8()) ask();  // that result belongs to no thread
  CHECK(growthOver([&] { SmallThread().run(ask); }) < 5000);
}

TEST_CASE("library end releases everything but the last results of other living threads") {
  const Folder folder;
  folder.writeNamed({"a-1_de.xml"});
  SmallThread thread;
  const auto ask = [](const Library& library) {
    const void* result = library.compoundAt("de", library.fileOf("de"));
    CHECK(textAt(result) == "a-1_de.xml");
    return result;
  };
  const auto use = [&](bool onBothThreads) {
    const Library library(loadWatchedModule);
    CHECK(library.init(folder.path()) == 1);
    ask(library);
    // The thread lives on after the unloading and holds its last result, so that block is reported
    // as an expected leak.
    if (onBothThreads) thread.run([&] { allocations::excuseLeak(ask(library)); });
  };
  warmUp([&] { use(true); });
  CHECK(growthOver([&] { use(false); }) == 0);
  // On Windows that result goes with its heap, but the watch sees only blocks that go one by one.
  CHECK(growthOver([&] { use(true); }) <= (isUtf8() ? 0 : 100));
  // Without a slot, the end of the library releases the other thread's result too, so nothing may
  // remain in either interface.
  withoutThreadSlots([&] { CHECK(growthOver([&] { use(true); }) == 0); });
}
