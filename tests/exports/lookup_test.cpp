/*
 * Covers how languages, keys and whole texts are looked up once files are loaded. Single keys go
 * through translate, and compound replaces the keys it finds inside a longer text. The English
 * helper loads its entries under the code "en", and its folder stays open for more files.
 */
#include "support/library.h"

TEST_CASE("codes and keys are found exactly") {
  const English library({{"KEY", "Text"}, {"key", "other"}, {"schlüssel 😀", "€😀"}});
  CHECK(library.isAvailable("en") == 1);
  CHECK(library.isAvailable("EN") == 0);
  CHECK(library.isAvailable("") == 0);
  // The lower-case request comes first, so the next line shows that the stored text was not
  // changed by it.
  CHECK(library.translate("en", "KEY", 1) == "text");
  CHECK(library.translate("en", "KEY") == "Text");
  CHECK(library.translate("en", "key") == "other");
  CHECK(library.translate("en", "schlüssel 😀") == "€😀");
  CHECK(library.translate("en", "KE") == "");
  // Unlike a missing key, a missing language is not added by a lower-case request.
  CHECK(library.translate("EN", "KEY", 1) == unknownCodeAnswer());
  CHECK(library.isAvailable("EN") == 0);
}

TEST_CASE("asking for a missing key in lower case adds it") {
  const English library(Entries{{"KEY", "text"}});
  CHECK(library.translate("en", "AB_CD") == "");
  CHECK(library.compound("en", "(AB_CD)", 1) == "(AB_CD)");
  // Only this call adds the key, with an empty text. The compound above, also in lower case, left
  // it unknown, so from here on "(AB_CD)" turns into "()".
  CHECK(library.translate("en", "AB_CD", 1) == "");
  CHECK(library.compound("en", "(AB_CD)") == "()");

  library.folder.write("app-1_en.xml", languageFile({{"AB_CD", "now"}}));
  REQUIRE(library.init(library.folder.path()) == 1);
  CHECK(library.compound("en", "(AB_CD)") == "(now)");
}

TEST_CASE("512 is no limit on keys or on languages") {
  Entries entries;
  for (int number = 0; number < 3000; ++number) {
    entries.emplace_back("K" + std::to_string(number), std::to_string(number));
  }
  const English library(entries);
  std::vector<std::string> names(30, "a-1");
  // Twenty codes go into each of the 30 names, so the first is a-1_0_1 and so on up to _19.
  for (size_t code = 0; code < 600; ++code) names[code / 20] += "_" + std::to_string(code);
  library.folder.writeNamed(names);
  REQUIRE(library.init(library.folder.path()) == 1);

  for (const auto& [key, text] : entries) REQUIRE(library.translate("en", key) == text);
  for (size_t code = 0; code < 600; ++code) {
    REQUIRE(library.fileOf(std::to_string(code)) == names[code / 20]);
  }
}

// Keys are found in the original text from left to right, and each find then replaces that key
// throughout the text as it stands by then. So "AB_CD EF_GH" becomes "see EF_GH EF_GH" and then
// "see x x", while in the opposite order the EF_GH that is brought in comes too late. Two finds of
// AB_CD wrap "[AB_CD]" twice. With lower set, the inserted "see ef_gh" no longer matches.
TEST_CASE("compound translation") {
  const struct {
    Entries keys;
    Entries texts;
    intptr_t lower = 0;
  } cases[] = {
      {{{"AB_CD", "[t]"}, {"B_CD", "u"}, {"ABC", "no"}, {"AB_C1", "no"}, {"AB_C", "v"}},
       {{"", ""},
        {"xAB_CDy", "x[t]y"},
        {"_AB_CD_", "_[t]_"},
        {"AB__CD ab_cd ABC", "AB__CD ab_cd ABC"},
        {"AB_C1", "v1"},
        {"ÀB_CD😀", "Àu😀"},
        {"AB_CD_EF", "AB_CD_EF"},
        {"AB_CD_EF AB_CD", "[t]_EF [t]"}}},
      {{{"AB_CD", "t1"}, {"AB_CD_EF", "t2"}},
       {{"AB_CD AB_CD_EF", "t1 t1_EF"}, {"AB_CD_EF AB_CD", "t2 t1"}}},
      {{{"AB_CD", "see EF_GH"}, {"EF_GH", "x"}},
       {{"AB_CD EF_GH", "see x x"}, {"EF_GH AB_CD", "x see EF_GH"}, {"AB_CD", "see EF_GH"}}},
      {{{"AB_CD", "[AB_CD]"}}, {{"AB_CD", "[AB_CD]"}, {"AB_CD AB_CD", "[[AB_CD]] [[AB_CD]]"}}},
      {{{"A_A", "x"}, {"A_A_B", ""}}, {{"A_A_A A_A", "x_A x"}, {"A_A_A_B A_A_B", "A_ "}}},
      {{{"AB_CD", "See EF_GH"}, {"EF_GH", "X"}}, {{"Up AB_CD EF_GH", "Up see ef_gh x"}}, 1},
  };
  for (const auto& each : cases) {
    const English library(each.keys);
    for (const auto& [text, expected] : each.texts) {
      CHECK(library.compound("en", text, each.lower) == expected);
      CHECK(library.compound("de", text, each.lower) == text);
    }
  }
}
