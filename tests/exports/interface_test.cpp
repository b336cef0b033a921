/*
 * Checks the contract at the edge of the exported functions: null arguments, results used as
 * arguments, how long a result stays valid and which values of lower count. The tests run against
 * both the UTF-8 and the 16-bit interface, and isUtf8 picks the expectation where the two differ.
 */
#include "support/library.h"

TEST_CASE("a null argument is the empty text, in every position") {
  const Folder folder;
  // The name ends in an underscore with no code after it, which makes the empty text a known
  // language. Together with the empty key, this lets a null argument find something.
  folder.write("a-1_.xml", languageFile({{"", "no key"}, {"AB_CD", "text"}}));
  const Library library;
  CHECK(library.init(nullptr, nullptr) == 2);
  CHECK(library.init(folder.path(), nullptr) == 1);
  CHECK(library.isAvailable(nullptr) == 1);
  CHECK(library.translate(nullptr, nullptr) == "no key");
  CHECK(library.compound(nullptr, "AB_CD") == "text");
  CHECK(library.compound(nullptr, nullptr) == "");
}

TEST_CASE("a result may be passed straight back in") {
  // The long one makes the thread's area big enough to be given back at the next call.
  for (const std::string& padding : {std::string(), repeat(" ", 300'000)}) {
    const English library({{"A_A", "B_B" + padding}, {"B_B", "C_C"}, {"C_C", "en"}});
    // The argument lies in the area where the call builds its own result, so the text must be read
    // before it is overwritten or released.
    CHECK((library.compound("en", library.translateAt("en", "A_A")) == "C_C" + padding));
    CHECK((library.compound("en", library.compoundAt("en", "A_A")) == "C_C" + padding));
    CHECK(library.translate("en", library.translateAt("en", "B_B")) == "en");
    CHECK(library.translate(library.translateAt("en", "C_C"), "B_B") == "C_C");

    const auto* whole = static_cast<const char*>(library.translateAt("en", "A_A"));
    // Skips one character, which is one byte or two. As "de" is unknown, the text comes back
    // unchanged, moved within an area it overlaps.
    const void* tail = whole + (isUtf8() ? 1 : 2);
    CHECK((library.compound("de", tail) == "_B" + padding));
  }
}

TEST_CASE("an unchanged text comes back as a copy") {
  const Argument text = "no keys";
  CHECK(Library().compoundAt("en", text) != text.get());
}

TEST_CASE("a result stays valid for as long as its interface promises") {
  const English library({{"AB_CD", "first"}, {"EF_GH", "second"}});
  const auto callOthers = [&] {
    CHECK(library.isAvailable("en") == 1);
    CHECK(library.init(library.folder.path()) == 1);
  };

  if (isUtf8()) {  // until the next call of the same function
    const void* translated = nullptr;
    // The thread is gone before its result is read, so the result can't live in memory that goes
    // with the thread.
    SmallThread().run([&] { translated = library.translateAt("en", "AB_CD"); });
    const void* compound = library.compoundAt("en", "EF_GH!");
    callOthers();
    CHECK(textAt(translated) == "first");
    CHECK(library.translate("en", "EF_GH") == "second");
    CHECK(textAt(compound) == "second!");
  } else {  // until the same thread's next call
    const void* translated = library.translateAt("en", "AB_CD");
    SmallThread().run([&] {
      CHECK(library.translate("en", "EF_GH") == "second");
      CHECK(library.compound("en", "EF_GH!") == "second!");
      callOthers();
    });
    CHECK(textAt(translated) == "first");
  }
}

TEST_CASE("lower is read at its full width, and by the 16-bit compound only as 1") {
  const English library(Entries{{"AB_CD", "Yes"}});
  CHECK(library.compound("en", "AB_CD!", 1) == "yes!");
  // On a 64-bit system the low halves of the last two values are 0 and 1. Cut to 32 bits,
  // INTPTR_MIN would read as not set, and INTPTR_MIN + 1 as exactly 1.
  for (const intptr_t lower : {intptr_t{2}, intptr_t{-1}, INTPTR_MIN, INTPTR_MIN + 1}) {
    CAPTURE(lower);
    CHECK(library.translate("en", "AB_CD", lower) == "yes");
    CHECK(library.compound("en", "AB_CD!", lower) == (isUtf8() ? "yes!" : "Yes!"));
  }
}
