/*
 * Tests the UTF-8 decoder and encoder at the limits of each sequence length, on malformed bytes
 * and on lone surrogates. The helpers turn the library's text types into standard strings.
 */
#include <doctest/doctest.h>

#include "base/text.h"
#include "support/texts.h"

using namespace trandel;

namespace {

std::u16string decode(std::string_view bytes) {
  Text text;
  // Malformed bytes must give success too; they show only in the resulting text.
  REQUIRE(appendUtf8(text, bytes));
  return std::u16string(text.view());
}

std::string encode(TextView units) {
  // The encoder writes into a buffer of exactly the measured size, where a byte left unwritten
  // would show as '?'.
  std::string bytes(platform::measureUtf8(units).value(), '?');
  platform::encodeUtf8(units, bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

TEST_CASE("the coder keeps the characters at the edges of each length") {
  const std::string bytes = "\x01\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  const std::u16string units = u"\x01\x7F\u0080\u07FF\u0800\uD7FF\uE000\xFFFF\U00010000\U0010FFFF";
  // The inner parentheses pass doctest a plain bool, so it needn't print UTF-16 strings.
  CHECK((decode(bytes) == units));
  CHECK(encode(units) == bytes);
}

TEST_CASE("decoding malformed UTF-8") {
  // 0xC0 0xBC is an overlong '<' and becomes one replacement character. In the interrupted case,
  // the byte that interrupts starts a character of its own, so "ä" survives.
  const std::pair<std::string, std::u16string> cases[] = {
      // Overlong, or interrupted.
      {"<\xC0\xBC>", u"<\uFFFD>"},
      {"<\xE0\x9F\xBF>", u"<\uFFFD>"},
      {"<\xF0\x8F\xBF\xBF>", u"<\uFFFD>"},
      {"<\xE9 ", u"<\uFFFD "},
      {"<\xF0\x9F\x98\xC3\xA4>", u"<\uFFFDä>"},
      // These end the text.
      {"<\x80>", u"<"},
      {"<\xF8\x88\x80\x80\x80>", u"<"},
      {"<\xE2\x82", u"<"},
      {"<\xF4\x90\x80\x80>", u"<"},
      {"<\xC0\x80>", u"<"},
      {"<\xC3\xFF>", u"<\uFFFD"},
      // Surrogate forms are accepted.
      {"<\xED\xA0\xBD\xED\xB8\x80>", u"<😀>"},
      {"<\xED\xA0\x80>", u"<\xD800>"},
  };
  // Narrowing makes failures readable and loses nothing, as a lone surrogate keeps its three-byte
  // form.
  for (const auto& [bytes, units] : cases) CHECK(narrow(decode(bytes)) == narrow(units));
}

TEST_CASE("encoding keeps an unpaired low surrogate, and stops at a high one") {
  CHECK(encode(u"<\xDC00>") == "<" + loneLowSurrogate + ">");
  CHECK(encode(u"<\xD800>") == "<");
  CHECK(encode(u"<\xD800") == "<");
}
