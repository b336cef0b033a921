// Any bytes as a file name, read once by the library and once by regular expressions.
#include "loading/file_name.h"

#include <regex>
#include <string>

#include "fuzz.h"

using namespace trandel;

namespace {

// The version is in the first three characters, at most, after the first hyphen: "app-003_de.xml"
// gives "003" and so 3, and "app-$1F_de.xml" gives 0x1F = 31. So few digits cannot overflow
// std::stol.
long plainVersionOf(const std::string& name) {
  static const std::regex field("^[^-]*-([^-]{0,3})");
  static const std::regex number("^[ \t]*\\+?(?:\\$([0-9A-Fa-f]+)|%([01]+)|([0-9]+))");
  std::smatch match;
  // `match` points into the string searched last, so the field is copied out before the second
  // search uses `match` again.
  const std::string start = std::regex_search(name, match, field) ? match.str(1) : "";
  if (!std::regex_search(start, match, number)) return 0;
  if (match[1].matched) return std::stol(match[1], nullptr, 16);
  return match[2].matched ? std::stol(match[2], nullptr, 2) : std::stol(match[3]);
}

// Widens byte by byte without decoding, so both readings see the same units even where the bytes
// are not UTF-8.
std::u16string unitForByte(const std::string& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

void fuzz(std::string_view input) {
  const std::string name(input.substr(0, 255));
  const std::u16string units = unitForByte(name);
  require(versionOf(units) == plainVersionOf(name), "same version");

  // Each underscore starts a code: "app-1_de_fr.xml" gives "de" and, once ".xml" is removed, "fr".
  static const std::regex field("_([^_]*)");
  static const std::regex extension("\\.xml");
  size_t index = 0;
  Text code;
  for (std::sregex_iterator each(name.begin(), name.end(), field), end; each != end; ++each) {
    require(readCode(units, index++, code), "memory");
    require(code.view() == unitForByte(std::regex_replace(each->str(1), extension, "")),
            "same code");
  }
  require(codeCountOf(units) == index, "as many codes");
}
