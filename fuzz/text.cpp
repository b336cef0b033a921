// Any bytes as a text, in UTF-8 and as 16-bit units, against the plainest reading of the rules.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fuzz.h"
#include "lookup/compound.h"
#include "platform/posix/utf8.h"
#include "support/texts.h"

using namespace trandel;

namespace {

// Keys that overlap, chain, hold themselves and vanish. None makes a text grow faster than
// linearly.
const std::map<std::u16string, std::u16string> keys = {
    {u"A_A", u"x"}, {u"A_B", u"[A_B]"}, {u"B_A", u"ä A_A"}, {u"A_A_B", u""}, {u"AB_AB_AA", u"B_"}};

// Finds what [A-Z]+(_[A-Z]+)+ matches, from left to right. Indexing a string at its size gives a
// zero unit, so the runs end there without a bounds check.
std::vector<std::u16string> plainMatches(const std::u16string& text) {
  const auto isCapital = [&](size_t at) { return text[at] >= u'A' && text[at] <= u'Z'; };
  const auto endOfRun = [&](size_t at) {
    while (isCapital(at)) ++at;
    return at;
  };
  std::vector<std::u16string> matches;
  for (size_t at = 0; at < text.size();) {
    // A high surrogate without its low one ends the search; the matches before it still count.
    if ((text[at] & 0xFC00) == 0xD800 && (text[at + 1] & 0xFC00) != 0xDC00) break;
    const size_t run = endOfRun(at);
    size_t end = run;
    while (end > at && text[end] == u'_' && isCapital(end + 1)) end = endOfRun(end + 1);
    if (end > run) matches.push_back(text.substr(at, end - at));
    at = std::max(end, at + 1);
  }
  return matches;
}

struct Fixture {
  Fixture() {
    require(keyPattern.compile(), "memory");
    for (const auto& [key, text] : keys) require(keyTable.store(key, text), "memory");
  }

  KeyPattern keyPattern;
  KeyTable keyTable;
};

// Works out the matches and the translation by plain search and replace, then compares both with
// the library's.
void checkCompound(const std::u16string& text) {
  static Fixture fixture;
  std::u16string expectedMatches;
  std::u16string expected = text;
  // The matches come from the original text, but each replacement works on the changed one. "B_A
  // A_A" becomes "ä A_A A_A" and then "ä x x", while "A_A B_A" ends as "x ä A_A".
  for (const std::u16string& match : plainMatches(text)) {
    expectedMatches += match + u'\0';
    if (keys.count(match) == 0) continue;
    const std::u16string& replacement = keys.at(match);
    // Goes on behind the inserted text. "A_B" becomes "[A_B]", which holds the key again and would
    // otherwise be replaced forever.
    for (size_t at = 0; (at = expected.find(match, at)) != TextView::npos;
         at += replacement.size()) {
      expected.replace(at, match.size(), replacement);
    }
  }

  Text matches;
  require(fixture.keyPattern.findAll(text, matches), "memory");
  require(matches.view() == expectedMatches, "same matches");
  const auto translated = translateCompound(fixture.keyPattern, fixture.keyTable, text, false);
  require(translated && translated->view() == expected, "same translation");
}

// A well-formed text is the one way to write its own units, and has no surrogate forms.
bool isWellFormed(const std::string& bytes) {
  // In UTF-8, 0xED followed by 0xA0 or more would encode a surrogate.
  for (size_t at = bytes.find('\xED'); at != std::string::npos; at = bytes.find('\xED', at + 1)) {
    if (static_cast<unsigned char>(bytes[at + 1]) >= 0xA0) return false;
  }
  // A sequence cut short at the end meets spaces instead of the end of the string; the longest one
  // lacks three bytes.
  const std::string padded = bytes + "   ";
  return narrow(widen(padded)) == padded;
}

// Takes malformed bytes too: they must still decode without a zero unit, and what they give goes
// through checkCompound as well.
void checkUtf8(const std::string& bytes) {
  Text text;
  require(appendUtf8(text, bytes), "memory");
  require(text.view().find(u'\0') == TextView::npos, "no zero unit");
  std::vector<char> encoded(*platform::measureUtf8(text.view()));
  platform::encodeUtf8(text.view(), encoded.data(), encoded.size());

  require(platform::isValidUtf8(bytes) == isWellFormed(bytes), "valid if well-formed");
  if (isWellFormed(bytes)) {
    require(text.view() == widen(bytes), "well-formed UTF-8 gives its characters");
    require(std::string(encoded.begin(), encoded.end()) == bytes, "and survives the round trip");
  }
  checkCompound(std::u16string(text.view()));
}

}  // namespace

// Reads the input twice, as UTF-8 and as raw units, each up to its first zero because texts end
// there.
void fuzz(std::string_view input) {
  checkUtf8(std::string(input.substr(0, input.find('\0'))));

  // An odd last byte is dropped: 5 bytes give 2 units.
  std::u16string units(input.size() / 2, u'\0');
  std::memcpy(units.data(), input.data(), 2 * units.size());
  checkCompound(units.substr(0, units.find(u'\0')));
}
