// What Windows does in its own way.
#include <windows.h>

#include "support/library.h"

namespace {

// Runs `work` on a new fiber of the calling thread, and returns that fiber.
void* runOnFiber(std::function<void()> work) {
  // The fiber's routine captures nothing, so it finds its way back through this variable. Only one
  // thread at a time may therefore use the function.
  static void* caller;
  const LPFIBER_START_ROUTINE start = [](void* argument) WINAPI {
    (*static_cast<std::function<void()>*>(argument))();
    // A fiber whose routine returns ends its thread, so it switches away instead. It stays
    // suspended here until the caller of runOnFiber deletes it.
    SwitchToFiber(caller);
  };
  caller = ConvertThreadToFiber(nullptr);
  void* fiber = CreateFiber(0, start, &work);
  REQUIRE((caller != nullptr && fiber != nullptr));
  SwitchToFiber(fiber);
  // Undone so that the next call can convert the same thread again.
  ConvertFiberToThread();
  return fiber;
}

// A host passes wide strings in, and the result on to the system.
static_assert(sizeof SetWindowTextW(nullptr, td_translate(L"de", L"AB_CD", 0)) > 0);

}  // namespace

TEST_CASE("a pattern ignores letter case, a code does not") {
  const Folder folder;
  folder.writeNamed({"a-1_de.XML", "a-1_en.txt"});
  const Library library;
  REQUIRE(library.init(folder.path(), "A*.xml") == 1);
  // The pattern let .XML through, but only a lower-case .xml is cut off the name, so the ending
  // stays in the code.
  CHECK(library.isAvailable("de.XML") == 1);
  CHECK(library.isAvailable("de") == 0);
  CHECK(library.isAvailable("en.txt") == 0);
}

TEST_CASE("drive roots, network shares and other paths that no search finds") {
  const Folder folder;
  folder.writeNamed({"inner/file"});
  const std::filesystem::path start = std::filesystem::current_path();
  // The relative paths below start from here.
  std::filesystem::current_path(folder / "inner");
  const std::string drive = folder.path().substr(0, 2);
  const std::pair<std::string, intptr_t> cases[] = {
      {drive, 1},
      {drive + "\\", 1},
      {drive + "/", 1},
      {"Q:", 2},
      {"Q:\\", 2},
      {".", 1},
      {"..", 1},
      {"..\\inner/\\/", 1},
      {"..\\inner\\file", 2},
      {"..\\missing", 2},
      {R"(\\localhost\c$\)", 1},
      {"\\\\?\\" + folder.path(), 1},
      {R"(\\localhost\missing)", 2},
      {"/\\", 2},
  };
  for (const auto& each : cases) {
    CAPTURE(each.first);
    // The pattern is meant to match no file, so the answer depends on the directory alone, and
    // nothing is loaded from a drive's root.
    CHECK(Library().init(each.first, "*.none") == each.second);
  }
  // Windows does not remove a directory that is current, so this has to come before Folder's
  // destructor.
  std::filesystem::current_path(start);
}

TEST_CASE("a file that is held open for writing is passed over") {
  const Folder folder;
  folder.writeNamed({"a-1_de.xml", "a-1_en.xml"});
  const std::ifstream reader(folder / "a-1_de.xml");
  // Appending leaves the content whole, so only the open writer can explain the 0 for "en".
  const std::ofstream writer(folder / "a-1_en.xml", std::ios::app);
  const Library library;
  CHECK(library.init(folder.path()) == 1);
  CHECK(library.isAvailable("de") == 1);
  CHECK(library.isAvailable("en") == 0);
}

TEST_CASE("lower case goes beyond ASCII in every locale") {
  const English library(Entries{{"AB_CD", "ÄBЖＡ"}});
  CHECK(library.translate("en", "AB_CD", 1) == "äbжａ");
  // Only the text put in for a key is lowered. The Ä around it stays.
  CHECK(library.compound("en", "Ä AB_CD", 1) == "Ä äbжａ");
}

TEST_CASE("malformed text does not stop the search") {
  const English library(Entries{{"AB_CD", "t"}});
  if (isUtf8()) {
    CHECK(library.compound("en", "ab\xFF AB_CD") == "ab" + replacementCharacter + " t");
  } else {
    CHECK(library.compound("en", loneHighSurrogate + "AB_CD") == loneHighSurrogate + "t");
  }
}

TEST_CASE("a result belongs to the thread, whichever fiber asked") {
  const Library library(loadWatchedModule);
  const std::string text = repeat("a", 50'000);
  const void* result = nullptr;
  const auto ask = [&] { result = library.compoundAt("en", text); };

  DeleteFiber(runOnFiber(ask));
  // Neither the end of the fiber nor a call on another thread may disturb the first result.
  SmallThread().run([&] { library.translateAt("en", repeat("b", 50'000)); });
  CHECK((textAt(result) == text));

  void* fibers[20];
  // If each fiber had its own result, 20 of them would take at least 1,000,000 bytes. The fibers
  // stay alive while this is measured, so that deleting them can't hide any growth.
  CHECK(allocations::growthOver([&] {
          for (void*& fiber : fibers) fiber = runOnFiber(ask);
        }) < 1000);
  for (void* fiber : fibers) DeleteFiber(fiber);
}
