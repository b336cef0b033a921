// What Linux and macOS do in their own way.
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <optional>

#include "support/library.h"

namespace fs = std::filesystem;

TEST_CASE("only regular files are read, and a pipe does not block") {
  const Folder folder;
  // One old file serves four codes, so each a-2 entry below has something to fall back on. The
  // checks for 0 show that no such fallback takes place.
  folder.writeNamed({"real/a-1_pipe_device_folder_broken.xml", "target"});
  fs::create_directory_symlink(folder / "real", folder / "link");
  // Opening a pipe for reading normally waits for a writer, and here there is none.
  REQUIRE(mkfifo((folder / "real/a-2_pipe.xml").c_str(), 0600) == 0);
  fs::create_symlink("/dev/zero", folder / "real/a-2_device.xml");
  fs::create_symlink(folder / "real", folder / "real/a-2_folder.xml");
  fs::create_symlink(folder / "nothing", folder / "real/a-2_broken.xml");
  // This link leads to a regular file, so it is read, and FILE holds the name of its target.
  fs::create_symlink(folder / "target", folder / "real/a-2_file.xml");

  const Library library;
  CHECK(library.init(folder.path() + "/link") == 1);
  CHECK(library.fileOf("file") == "target");
  // Each of these is still chosen over the older file.
  for (const char* code : {"pipe", "device", "folder", "broken"})
    CHECK(library.isAvailable(code) == 0);
}

TEST_CASE("what may not be listed or opened is passed over") {
  const Folder folder;
  folder.writeNamed({"a-1_de.xml", "a-1_en.xml", "closed/a-1_fr.xml"});
  for (const char* name : {".", "a-1_de.xml"}) REQUIRE(chmod((folder / name).c_str(), 0755) == 0);
  for (const char* name : {"closed", "a-1_en.xml"}) REQUIRE(chmod((folder / name).c_str(), 0) == 0);
  const Library library;

  // Root passes permission checks whatever the mode, so a run as root takes another effective
  // user. The real user stays root, which allows the way back.
  const uid_t user = geteuid();
  constexpr uid_t nobody = 65534;
  REQUIRE(seteuid(user == 0 ? nobody : user) == 0);
  CHECK(library.init(folder.path()) == 1);
  // A directory that exists but can't be listed gives 1, not the 2 of a missing one.
  CHECK(library.init(folder.path() + "/closed") == 1);
  REQUIRE(seteuid(user) == 0);
  // An ordinary user could not empty the directory in Folder's destructor without this.
  fs::permissions(folder / "closed", fs::perms::owner_all);

  CHECK(library.isAvailable("de") == 1);
  CHECK(library.isAvailable("en") == 0);
  CHECK(library.isAvailable("fr") == 0);
}

TEST_CASE("a pattern has classes, and minds letter case") {
  const Folder folder;
  folder.writeNamed({"a-1_de.xml", "b-1_en.XML", "c-1_fr.xml"});
  const Library library;
  // b-1_en.XML fits the class but not the ending, c-1_fr.xml the ending but not the class.
  REQUIRE(library.init(folder.path(), "[ab]*.xml") == 1);
  CHECK(library.isAvailable("de") == 1);
  CHECK(library.isAvailable("en.XML") == 0);
  CHECK(library.isAvailable("fr") == 0);
}

TEST_CASE("a path is never converted into another path") {
  const Folder folder;
  // These are decoys. If malformed input were turned into replacementCharacter, the endings below
  // would find this file and the directory beside it.
  folder.writeNamed({"a-1_de.xml", "a-1_de.xml" + replacementCharacter});
  fs::create_directory(folder / replacementCharacter);
  const Library library;

  std::vector<std::string> endings = {loneHighSurrogate, loneHighSurrogate + "x"};
  // In order: a byte that UTF-8 never uses, a sequence cut short, and overlong forms of U+0000 and
  // of "<".
  if (isUtf8()) endings.insert(endings.end(), {"\xFF", "\xE2\x82", "\xC0\x80", "\xC0\xBC"});
  for (const std::string& ending : endings) {
    CHECK(library.init(folder.path() + "/" + ending) == 2);
    CHECK(library.init(folder.path(), "*" + ending) == 1);
    CHECK(library.isAvailable("de") == 0);
    CHECK(library.isAvailable("de" + replacementCharacter) == 0);
  }

  // Each of these would beat a-1_de.xml, and be rejected or not found again.
  for (const char* name : {"/a-2_de.xml\xFF", "/\xC0\xBC-3_de.xml", "/\xED\xB0\x80-4_de.xml"}) {
    // The inner parentheses keep doctest from taking the `<<` as part of its own expression.
    REQUIRE((std::ofstream(folder.path() + name) << "not XML"));
  }
  CHECK(library.init(folder.path()) == 1);
  CHECK(library.fileOf("de") == "a-1_de.xml");
}

TEST_CASE("lower case follows the host's locale, below U+8000") {
  const English library(Entries{{"KEY", "ÄBＡ𐐀"}});
  CHECK(library.translate("en", "KEY", 1) == "ÄbＡ𐐀");
  // Under "C" only the B was lowered. Now Ä is too, while Ａ (U+FF21) and 𐐀 (U+10400) lie above the
  // limit.
  REQUIRE(std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr);
  CHECK(library.translate("en", "KEY", 1) == "äbＡ𐐀");
  // The locale belongs to the whole process, so later tests would inherit it.
  std::setlocale(LC_CTYPE, "C");
}

TEST_CASE("the search stops at an unpaired high surrogate, and at nothing else") {
  const English library({{"AB_CD", "t"}, {"EF_GH", "u"}});
  CHECK(library.compound("en", loneLowSurrogate + "EF_GH") == loneLowSurrogate + "u");
  // A result in UTF-8 ends there too.
  CHECK(library.compound("en", "AB_CD" + loneHighSurrogate + "EF_GH AB_CD") ==
        (isUtf8() ? "t" : "t" + loneHighSurrogate + "EF_GH t"));
  if (isUtf8()) CHECK(library.compound("en", "\xC0\xBC AB_CD\xFF!") == replacementCharacter + " t");
}

// The worst moment is made to happen: were the library's own code releasing the thread's memory,
// `free` would return into code that is gone.
TEST_CASE("the library may be unloaded while a thread that has called is ending") {
  std::optional<Library> library(std::in_place);
  // Only the address of this function is kept, so it has to outlive the thread.
  const std::function<void()> unload = [&] { library.reset(); };
  SmallThread().run([&] {
    library->compoundAt("en", "text");
    // This comes after the last call, and on the thread itself, because the hook is kept per
    // thread. The next `free` there then unloads the library.
    allocations::atNextFree(&unload);
  });
  // A thread keeps nothing in the UTF-8 interface, so there the moment may never come.
  if (!isUtf8()) CHECK(!isModuleLoaded(libraryPath));
}
