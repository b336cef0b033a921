// Files and texts made to hurt, all on a small stack. Whatever took quadratic time over one of them
// would not end before the test runner's time is up.
#include "support/library.h"

namespace {

constexpr size_t million = 1'000'000;

// Entities e0 to eN, each made of `width` references to the one before.
std::string entityTower(int height, size_t width) {
  std::string subset = "<!DOCTYPE r [<!ENTITY e0 'K'>";
  for (int level = 1; level <= height; ++level) {
    const std::string below = "&e" + std::to_string(level - 1) + ";";
    // Each level multiplies the length by the width: with a height of 12 and a width of 10, the
    // last entity stands for 10 to the power of 12 letters, while the declarations stay short. A
    // width of 1 gives a chain that is deep but not long.
    subset += "<!ENTITY e" + std::to_string(level) + " '" + repeat(below, width) + "'>";
  }
  return subset + "]>";
}

}  // namespace

// Keys need their entities expanded, so a bomb or an external entity there gets the file rejected.
// In a text the same reference stays as written and does no harm to the loading. From 2 GiB on, a
// file is passed over like an empty one: the result is 1, and its language stays unknown.
TEST_CASE("hostile files") {
  const Folder folder;
  folder.write("secret", "secret");
  const std::string external = "<!DOCTYPE r [<!ENTITY e SYSTEM '" + folder.path() + "/secret'>]>";
  const std::string open = "<r><s n='K'>";
  const std::string close = "</s></r>";
  const struct {
    std::string name;
    std::string content;
    intptr_t result;
    std::string text{};
    uint64_t size = 0;
  } cases[] = {
      {"deep", open + repeat("a<e>", million) + repeat("</e>b", million) + close, 1, "ab"},
      {"deep and unclosed", open + repeat("<e>", million), 3},
      {"text in pieces", open + repeat("a<e/>", million) + close, 1, repeat("a", million)},
      {"line breaks", "\r\n" + open + repeat("\n", million) + close, 1, repeat("\r\n", million)},
      {"entity bomb in a key", entityTower(12, 10) + "<r><s n='&e12;'/></r>", 3},
      {"entity bomb in a text", entityTower(12, 10) + open + "&e12;" + close, 1, "&e12;"},
      {"entity chain", entityTower(10'000, 1) + "<r><s n='&e10000;'>t</s></r>", 1, "t"},
      {"long default key",
       "<!DOCTYPE r [<!ATTLIST s n CDATA '" + repeat("k", million) + "'>]><r>" +
           repeat("<s/>", million) + "<s n='K'>t</s></r>",
       1, "t"},
      {"external entity in a text", external + open + "&e;" + close, 1, "&e;"},
      {"external entity in a key", external + "<r><s n='&e;'/></r>", 3},
      {"just under 2 GiB", open + "t" + close, 3, "", (uint64_t{1} << 31) - 1},
      {"2 GiB", open + "t" + close, 1, unknownCodeAnswer(), uint64_t{1} << 31},
      {"past 4 GiB", open + "t" + close, 1, unknownCodeAnswer(), (uint64_t{1} << 32) + 21},
  };
  for (const auto& each : cases) {
    CAPTURE(each.name);
    folder.write("a-1_en.xml", each.content);
    // In the last case the size is 2 to the power of 32 plus 21, and 21 is the length of the
    // content. A size cut to 32 bits would make the file look complete and well-formed.
    if (each.size != 0) extendFile(folder / "a-1_en.xml", each.size);
    intptr_t result = 0;
    std::string text;
    // On a small stack, code that recursed once per nested element would overflow at a depth of a
    // million.
    SmallThread().run([&] {
      const Library library;
      result = library.init(folder.path());
      if (result == 1) text = library.translate("en", "K");
    });
    CHECK(result == each.result);
    // The inner parentheses make doctest see a plain bool, so a failure doesn't print texts of a
    // million characters.
    CHECK((text == each.text));
  }
}

TEST_CASE("hostile texts") {
  const std::string longKey = repeat("A_", million) + "B";
  const English library({{"AB_CD", "t"}, {longKey, "long"}});
  const std::string capitals = repeat("A", 4 * million);
  const std::string groups = "A" + repeat("_A", 11 * million);
  // This repeats the long key's groups twice over but lacks its final B, so a search that tried
  // the key afresh at each A would walk a million groups each time.
  const std::string nearMiss = repeat("A_", 2 * million);
  const Entries cases = {
      {capitals + " AB_CD", capitals + " t"},
      {groups + " AB_CD", groups + " t"},
      {repeat("X_Y ", 200'000) + "AB_CD", repeat("X_Y ", 200'000) + "t"},
      {nearMiss + " " + longKey, nearMiss + " long"},
  };
  SmallThread().run([&] {
    for (const auto& [text, expected] : cases) CHECK((library.compound("en", text) == expected));
    CHECK(library.translate("en", capitals, 1) == "");
    CHECK(library.isAvailable(capitals) == 0);
    CHECK(library.init(capitals) == 2);
    // A matcher that went back to each star in turn would not finish with 100,000 of them.
    CHECK(library.init(library.folder.path(), repeat("*?", 100'000)) == 1);
  });
}
