/*
 * Checks, from a table of file names, which version number and which list of codes are read from
 * each. The names are widened to UTF-16 for the calls, and the codes narrowed again for
 * comparison.
 */
#include "loading/file_name.h"

#include <doctest/doctest.h>

#include "support/texts.h"

using namespace trandel;

TEST_CASE("a file name gives a version and codes") {
  // At most three characters after the hyphen count towards the version, prefix included: "1234"
  // gives 123, and "%101" is read as binary 10, which is 2. Each lower-case ".xml" is cut out in
  // one pass, so "de.x.xmlml" leaves "de.xml".
  const struct {
    std::string name;
    intptr_t version;
    std::string codes;
  } cases[] = {
      {"strings-012_de_at.xml", 12, "[de][at]"},
      {"app-005_pt-BR.xml", 5, "[pt-BR]"},
      {"strings_de.xml", 0, "[de]"},
      {"strings-012.xml", 12, ""},
      {"strings-012__de.xml", 12, "[][de]"},
      {"strings-012_", 12, "[]"},
      {"strings-012_de.XML", 12, "[de.XML]"},
      {"app-005_de.xml_.xmlfr.xml.bak", 5, "[de][fr.bak]"},
      {"app-005_de.x.xmlml", 5, "[de.xml]"},
      {"my_app-003_fr.xml", 3, "[app-003][fr]"},
      {"app-5-2_de.xml", 5, "[de]"},
      {"app--5_de.xml", 0, "[de]"},
      {"app-7b", 7, ""},
      {"app-v2", 0, ""},
      {"app-1234", 123, ""},
      {"app-0042", 4, ""},
      {"app-$1F", 31, ""},
      {"app-$ag", 10, ""},
      {"app-%101", 2, ""},
      {"app-%12", 1, ""},
      {"app- \t12", 1, ""},
      {"app-+$f", 15, ""},
      {"app-+ 1", 0, ""},
      {"app-", 0, ""},
  };
  for (const auto& each : cases) {
    CAPTURE(each.name);
    const std::u16string name = widen(each.name);
    std::string codes;
    Text code;
    for (size_t index = 0; index < codeCountOf(name); ++index) {
      REQUIRE(readCode(name, index, code));
      // The brackets tell an empty code, "[]", from no code at all.
      codes += "[" + narrow(code.view()) + "]";
    }
    CHECK(versionOf(name) == each.version);
    CHECK(codes == each.codes);
  }
}
