/*
 * Checks which file the library picks for a language code: by the version in the name, by a
 * requested version, by listing order, by earlier calls of init and by the pattern.
 * Folder::writeNamed stores each file's own name in it, so fileOf can tell which file was loaded.
 * Choices last from one init to the next, so cases that must not affect each other load a fresh
 * Library.
 */
#include "support/library.h"

TEST_CASE("the directory is trimmed, then tested") {
  const Folder folder;
  folder.writeNamed({"längs/a-1_de.xml"});
  // Trailing slashes of both kinds are cut off, even where a backslash may be part of a name. The
  // last ending has nothing to cut.
  for (const char* ending : {"", "/", "///", "\\", "\\\\//", "/\\", "/../längs"}) {
    CAPTURE(std::string(ending));
    const Library library;
    CHECK(library.init(folder.path() + "/längs" + ending) == 1);
    CHECK(library.isAvailable("de") == 1);
  }
  const std::string file = folder.path() + "/längs/a-1_de.xml";
  // Those made only of slashes are trimmed to nothing, so even "/" gives 2. The last one exists,
  // but is a file.
  const std::string noDirectories[] = {"", "/", "\\", "\\//", folder.path() + "/no", file};
  for (const std::string& directory : noDirectories) {
    CAPTURE(directory);
    CHECK(Library().init(directory) == 2);
  }
}

TEST_CASE("each code gets the newest file, or the one of the requested version") {
  const Folder folder;
  folder.writeNamed({"a-003_de.xml", "a-005_de_fr.xml", "a-010_fr.xml", "a-001_it.xml",
                     "b-003_DE.xml", "a_es.xml", "a-0_es.xml", "a-999_ü😀.xml"});
  // Were directories not left out, version 900 would beat a-005_de_fr.xml.
  std::filesystem::create_directory(folder / "a-900_de.xml");
  const char* codes[] = {"de", "fr", "it", "DE", "es", "ü😀"};
  const struct {
    intptr_t version;
    std::string files;
  } cases[] = {
      {0, "a-005_de_fr.xml a-010_fr.xml a-001_it.xml b-003_DE.xml none a-999_ü😀.xml "},
      {3, "a-003_de.xml none none b-003_DE.xml none none "},
      {5, "a-005_de_fr.xml a-005_de_fr.xml none none none none "},
      {-3, repeat("none ", 6)},
      {INTPTR_MIN + 3, repeat("none ", 6)},
  };
  // With version 0 the highest number wins: for "fr", 10 beats 5. With 3, "fr" gets nothing, as no
  // file of that version names it. INTPTR_MIN + 3 differs from 3 only in the top bit, so losing
  // that bit would show.
  for (const auto& [version, expected] : cases) {
    const Library library;
    REQUIRE(library.init(folder.path(), "", version) == 1);
    std::string files;
    for (const char* code : codes) files += library.fileOf(code) + " ";
    CHECK(files == expected);
  }
}

TEST_CASE("a tie goes to the first file listed, but for a requested version to the last") {
  const Folder folder;
  folder.writeNamed({"a-2_de.xml", "b-2_de.xml", "c-2_de.xml"});
  std::vector<std::string> listed;
  // The system decides the order of listing, so the expected names are taken from it.
  for (const auto& entry : std::filesystem::directory_iterator(folder / ".")) {
    listed.push_back(entry.path().filename().u8string());
  }
  for (const intptr_t version : {0, 2}) {
    const Library library;
    REQUIRE(library.init(folder.path(), "", version) == 1);
    CHECK(library.fileOf("de") == (version == 0 ? listed.front() : listed.back()));
  }
}

TEST_CASE("a later directory competes with the files chosen before") {
  const Folder folder;
  folder.writeNamed({"old/a-5_de_en_fr.xml", "new/b-5_de.xml", "new/b-6_en.xml", "low/c-1_de.xml"});
  const Library library;
  REQUIRE(library.init(folder.path() + "/old") == 1);
  REQUIRE(library.init(folder.path() + "/new") == 1);
  // Both files have version 5, and the one chosen earlier stays. For "en", 6 beats 5.
  CHECK(library.fileOf("de") == "old/a-5_de_en_fr.xml");
  CHECK(library.fileOf("en") == "new/b-6_en.xml");
  CHECK(library.fileOf("fr") == "old/a-5_de_en_fr.xml");

  // A requested file takes the place of any other, and then gives way to any other.
  REQUIRE(library.init(folder.path() + "/new", "", 5) == 1);
  CHECK(library.fileOf("de") == "new/b-5_de.xml");
  REQUIRE(library.init(folder.path() + "/low") == 1);
  CHECK(library.fileOf("de") == "low/c-1_de.xml");
}

TEST_CASE("the pattern filters the names") {
  const Folder folder;
  folder.writeNamed({"a-1_de.xml", "b-1_en", ".c-1_fr.xml"});
  // The digits are the answers for de, en and fr. "*.*" also takes b-1_en, which has no dot, and
  // "?-1*" refuses .c-1_fr.xml, which has two characters before the dash.
  const Entries cases = {{"", "111"},      {"*", "111"},    {"*.*", "111"},
                         {"*.xml", "101"}, {"?-1*", "110"}, {"nothing", "000"}};
  for (const auto& [pattern, expected] : cases) {
    const Library library;
    REQUIRE(library.init(folder.path(), pattern) == 1);
    std::string available;
    for (const char* code : {"de", "en", "fr"})
      available += std::to_string(library.isAvailable(code));
    CHECK(available == expected);
  }
}
