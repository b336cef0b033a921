/*
 * Pins down what the library takes from the bytes of a language file: which nodes are entries,
 * what their text is, how line breaks and encodings are treated, and which files are refused. The
 * tables go to check, which writes each content as the only file of a new folder, loads it in a
 * new library and asks for one key. The last test cuts the file short during loading instead, so
 * it drives the library itself.
 */
#include "support/library.h"

namespace {

const std::string rejected = "(rejected)";
const std::string absent = "(absent)";

struct Case {
  std::string name;
  std::string content;
  std::string expected;  // the text of `key`, or one of the two above
  std::string key = "K";
};

void check(const std::vector<Case>& cases) {
  for (const Case& each : cases) {
    CAPTURE(each.name);
    const Folder folder;
    folder.write("a-1_en.xml", each.content);
    const Library library;
    const intptr_t result = library.init(folder.path());
    // A file without entries still loads with 1; only a refused one gives 3.
    CHECK(result == (each.expected == rejected ? 3 : 1));
    if (result != 1) continue;
    // Asking for availability first keeps a missing language apart from an entry whose text is
    // empty.
    CHECK((library.isAvailable("en") != 0 ? library.translate("en", each.key) : absent) ==
          each.expected);
  }
}

std::string entry(const std::string& text) { return "<r><s n='K'>" + text + "</s></r>"; }

std::string declared(const std::string& encoding) {
  return "<?xml version='1.0' encoding='" + encoding + "'?>";
}

std::string utf16(const std::string& content, bool bigEndian = false) {
  std::string bytes;
  for (const char16_t unit : widen(content)) {
    // The cast keeps the low eight bits. "é", U+00E9, becomes E9 00, or 00 E9 in big-endian order.
    bytes += static_cast<char>(bigEndian ? unit >> 8 : unit);
    bytes += static_cast<char>(bigEndian ? unit : unit >> 8);
  }
  return bytes;
}

}  // namespace

// The root itself doesn't count, nor does anything outside it or deeper than its children. A
// processing instruction named s inside the root counts too: it has no attributes, so its key is
// empty, and its data is the text, with "&lt;" left as it stands.
TEST_CASE("the entries are the root's children named s") {
  check({
      {"any root", "<x:y><s n='K'>t</s></x:y>", "t"},
      {"last wins", "<r><s n='K'>a</s><s n='K'>b</s></r>", "b"},
      {"no entry", "<?s a?><s n='K'>b<!--s--><![CDATA[s]]><?t c?><t n='K'/></s><?s d?>", absent},
      {"not quite s", "<r xmlns:p='u'><S n='K'/><p:s n='K'/><ss/><t><s n='K'/></t></r>", absent},
      {"among attributes", "<r xmlns='u'><s a='1' n='K' nn='2'>t</s></r>", "t"},
      {"no key", "<r><s N='K'>t</s></r>", "t", ""},
      {"instruction", "<r><?s   n='K' &lt; ?></r>", "n='K' &lt; ", ""},
  });
}

// A declared entity stays a reference in a text but is expanded in a key, so "&e;!" becomes
// "value!". In "several defaults" the first declaration of n holds, which gives the third element
// the key K, and its "t" replaces "b".
TEST_CASE("a text is the element's own character data") {
  const std::string subset = "<!DOCTYPE r [<!ENTITY e 'value'><!--c--><?s d?>]>";
  check({
      {"white space", entry(" a\t b\n"), " a\t b\n"},
      {"empty", "<r><s n='K'/></r>", ""},
      {"children", entry("a<b>x<c>y</c></b> <!--x--> <![CDATA[x]]><?p x?>z"), "a  z"},
      {"only CDATA", entry("<![CDATA[x]]>"), ""},
      {"references", entry("&lt;&gt;&amp;&apos;&quot;&#228;&#x1F600;"), "<>&'\"ä😀"},
      {"declared entity", subset + entry("a&e;b"), "a&e;b"},
      {"entity of an external subset", "<!DOCTYPE r SYSTEM 'x'>" + entry("&e;"), "&e;"},
      {"across pieces", entry(repeat("€😀", 10'000)), repeat("€😀", 10'000)},
      {"one unit too long for a 16-bit size",
       "<r><s n='K'>" + repeat("a", 65'536) + "</s><s n='L'>next</s></r>", repeat("a", 65'536)},
      {"entity in a key", subset + "<r><s n='&e;!'>t</s></r>", "t", "value!"},
      {"white space in a key", "<r><s n=' a\r\n\tb&#10;'>t</s></r>", "t", " a  b\n"},
      {"several defaults",
       "<!DOCTYPE r [<!ATTLIST r n CDATA 'R'><!ATTLIST s n (K|L) 'K' n CDATA 'L'>]>"
       "<r><s>a</s><s n='K'>b</s><s a=''>t</s><s n='L'/></r>",
       "t"},
      {"own key", "<!DOCTYPE r [<!ATTLIST s n CDATA 'L'>]>" + entry("t"), "t"},
      {"default key", "<!DOCTYPE r [<!ATTLIST s n NMTOKEN ' K '>]><r><s>t</s></r>", "t"},
  });
}

// The late error stands behind 20,000 spaces, so the entry has long been parsed when the file
// turns out to be bad.
TEST_CASE("a file that is not well-formed is rejected, an empty one passed over") {
  check({
      {"empty", "", absent},
      {"blank", " \n", rejected},
      {"byte-order mark", "\xEF\xBB\xBF", rejected},
      {"cut off", "<r><s n='K'>t</s>", rejected},
      {"second root", entry("t") + "<r/>", rejected},
      {"late error", entry("t") + repeat(" ", 20'000) + "x", rejected},
      {"undeclared entity", entry("&e;"), rejected},
      {"attribute twice", "<r><s n='K' n='L'/></r>", rejected},
      {"bad byte", entry("\xE9"), rejected},
  });
}

// In UTF-16LE, "上" is stored as 0A 4E, and that 0A must not pass for a line feed. Big-endian files
// keep LF whatever their first break is.
TEST_CASE("line breaks take the style of the file's first") {
  const std::string mixed = entry("a\nb\r\nc\rd");
  // The markup and spaces take 3 + 16,371 + 9 = 16,383 bytes, so the first character of the text
  // is the last byte of a 16,384-byte piece. A CR there is judged without the LF that follows it,
  // and so sets the style to CR.
  const auto atPieceEnd = [](const std::string& text) {
    return "<r>" + repeat(" ", 16384 - 13) + "<s n='K'>" + text + "</s></r>";
  };
  check({
      {"LF", " \n" + mixed, "a\nb\nc\nd"},
      {"CR LF", "\r\n" + mixed, "a\r\nb\r\nc\r\nd"},
      {"CR", "\r" + mixed, "a\rb\rc\rd"},
      {"a leading LF does not count", "\n\r\n" + mixed, "a\r\nb\r\nc\r\nd"},
      {"references", "\r\n" + entry("&#13;&#10;"), "\r\r\n"},
      {"undecided", entry("&#10;"), "\n"},
      {"instruction", "\r\n<r><?s a\nb\n?></r>", "a\r\nb\r\n", ""},
      {"LF ends a piece", atPieceEnd("\na\r\nb"), "\na\r\nb"},
      {"CR LF spans two pieces", atPieceEnd("\r\na\rb"), "\ra\rb"},
      {"CR ends the file", entry("&#10;") + "\r", "\n"},
      {"UTF-16LE", utf16("\uFEFF\r\n" + mixed), "a\r\nb\r\nc\r\nd"},
      {"UTF-16LE with 0A in a letter", utf16(entry("上\r\n")), "上\r\n"},
      {"UTF-16LE, CR ends the file", utf16(entry("&#10;") + "\r"), "\n"},
      {"UTF-16BE", utf16("\uFEFF\r\n" + mixed, true), "a\nb\nc\nd"},
  });
}

// The bytes of "é" in UTF-8 are C3 A9, which read as Latin-1 give "Ã©". A lone E9 is "é" in
// Latin-1 but malformed in UTF-8.
TEST_CASE("the declared encoding counts only in the 16-bit interface") {
  const auto either = [](const std::string& inUtf8, const std::string& inUtf16) {
    return isUtf8() ? inUtf8 : inUtf16;
  };
  check({
      {"UTF-8 with a mark", "\uFEFF" + entry("é"), "é"},
      {"UTF-16LE without", utf16(entry("é😀")), "é😀"},
      {"UTF-16BE without", utf16(entry("é😀"), true), "é😀"},
      {"Latin-1", declared("iso-8859-1") + entry("\xE9"), either(rejected, "é")},
      {"UTF-8 as Latin-1", declared("ISO-8859-1") + entry("é"), either("é", "Ã©")},
      {"unknown", declared("windows-1252") + entry("t"), either("t", rejected)},
      {"UTF-16 as UTF-8", utf16("\uFEFF" + declared("UTF-8") + entry("t")), either("t", rejected)},
  });
}

TEST_CASE("a file that is cut off while it is read is never half loaded") {
  const Folder folder;
  bool everRejected = false;
  // Each of the library's allocations, in turn, is the moment of the cut.
  for (int moment = 0;; ++moment) {
    folder.write("a-1_en.xml", "<r><s n='A'>a</s>" + repeat(" ", 40'000) + "<s n='K'>k</s></r>");
    const Library library(loadWatchedModule);
    int count = 0;
    // The callback only counts and cuts. It returns false, so no allocation fails. At 20,000 bytes
    // the cut falls among the spaces and takes the entry K away.
    const allocations::FailWhen never([&](size_t /*size*/) {
      std::error_code refused;  // as it is on Windows, once the file is open
      if (count++ == moment) std::filesystem::resize_file(folder / "a-1_en.xml", 20'000, refused);
      return false;
    });
    const bool wasRejected = library.init(folder.path()) == 3;
    // A half-loaded file would show here as a result of 1 with an empty text for K.
    CHECK((wasRejected || library.translate("en", "K") == "k"));
    everRejected |= wasRejected;
    // The round made too few allocations to reach this moment, so no cut took place and later
    // moments would bring nothing new.
    if (count <= moment) break;
  }
  // Without this the test would pass even if no cut ever hit the loading.
  CHECK(everRejected);
}
