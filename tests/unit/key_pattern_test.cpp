/*
 * Compares KeyPattern with a PCRE expression over every text of up to eight characters from a
 * small alphabet. Both sides give their matches as one string, with a null character after each
 * match.
 */
#include "lookup/key_pattern.h"

#include <doctest/doctest.h>
#include <pcre.h>

#include "support/texts.h"

using namespace trandel;

namespace {

std::string matchesOf(const pcre* pattern, const std::string& text) {
  std::string matches;
  // There is room for the whole match only, so pcre_exec returns 0 on success. The end of one
  // match is where the next search starts.
  int offsets[3] = {};
  while (pcre_exec(pattern, nullptr, text.data(), int(text.size()), offsets[1], 0, offsets, 3) >=
         0) {
    matches.append(text.begin() + offsets[0], text.begin() + offsets[1]).push_back('\0');
  }
  return matches;
}

}  // namespace

TEST_CASE("the key pattern finds what the documented one finds, in every short text") {
  const char* error = nullptr;
  int offset = 0;
  pcre* documented = pcre_compile("[A-Z]+(_[A-Z]+)+", PCRE_UTF8, &error, &offset, nullptr);
  KeyPattern keyPattern;
  REQUIRE(keyPattern.compile());

  const char* alphabet[] = {"A", "Z", "_", "À"};
  Text matches;
  // Each number is one text of up to eight characters: its digits in base 4, behind a leading 1.
  for (unsigned number = 1; number < 2U << 16; ++number) {
    std::string text;
    // The lowest digit comes first: 18 is 102 in base 4 and gives "_A".
    for (unsigned digits = number; digits > 1; digits /= 4) text += alphabet[digits % 4];
    REQUIRE(keyPattern.findAll(widen(text), matches));
    REQUIRE(narrow(matches.view()) == matchesOf(documented, text));
  }
  pcre_free(documented);
}
