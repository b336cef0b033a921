/*
 * Gets the version and the codes out of a file name by cutting it at "-" for the one and at "_"
 * for the others. codeCountOf gives the limit for the index of readCode.
 */
#include "loading/file_name.h"

namespace trandel {
namespace {

constexpr size_t versionUnits = 3;
// No base goes above 16, so this ends a number in each of them.
constexpr int noDigit = 16;

// Counted from 0, and empty beyond the last.
TextView fieldOf(TextView text, char16_t separator, size_t index) {
  for (; index > 0; --index) takeField(text, separator);
  return takeField(text, separator);
}

// Takes `prefix` off the front of `text`, if it stands there.
bool skip(TextView& text, TextView prefix) {
  const bool found = text.rfind(prefix, 0) == 0;
  if (found) text.remove_prefix(prefix.size());
  return found;
}

int digitOf(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  return noDigit;
}

// Stops at the first unit that is no digit of the base: "$1F" gives 31, "12_" gives 12. With three
// units at most from versionOf, the number can't overflow.
intptr_t readNumber(TextView text) {
  text.remove_prefix(std::min(text.find_first_not_of(u" \t"), text.size()));
  skip(text, u"+");
  const int base = skip(text, u"$") ? 16 : skip(text, u"%") ? 2 : 10;

  intptr_t number = 0;
  for (const char16_t unit : text) {
    if (digitOf(unit) >= base) break;
    number = number * base + digitOf(unit);
  }
  return number;
}

}  // namespace

intptr_t versionOf(TextView name) {
  const TextView field = fieldOf(name, u'-', 1);
  return readNumber({field.data(), std::min(field.size(), versionUnits)});
}

size_t codeCountOf(TextView name) {
  return static_cast<size_t>(std::count(name.begin(), name.end(), u'_'));
}

bool readCode(TextView name, size_t index, Text& code) {
  code.clear();
  // Field 0 is what stands before the first "_", hence the + 1. In "app-012_de_at.xml" index 1
  // finds "at.xml", which leaves "at".
  for (TextView field = fieldOf(name, u'_', index + 1); !field.empty();) {
    if (skip(field, u".xml")) continue;
    if (!code.push(field.front())) return false;
    field.remove_prefix(1);
  }
  return true;
}

}  // namespace trandel
