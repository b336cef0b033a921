#include "lookup/key_pattern.h"

#include <pcre.h>

#include <climits>

namespace trandel {
namespace {

using Bytes = Array<char, Heap::strings>;

// Finds the same as [A-Z]+(_[A-Z]+)+, which would recurse once for each group and overflow the
// host's stack. Possessive repeats need no stack, and (*SKIP) reads a run of capitals only once.
constexpr const char* pattern = "[A-Z]++(*SKIP)(?:_[A-Z]++)++";

[[nodiscard]] bool makeSubject(TextView text, Bytes& subject) {
  const std::optional<size_t> size = platform::measureUtf8(text);
  if (!size || *size > INT_MAX) return false;  // PCRE counts in int

  // The extra byte gives even an empty subject an address.
  if (!subject.reserve(*size + 1) || !subject.extend(*size)) return false;
  platform::encodeUtf8(text, subject.begin(), *size);
  return true;
}

// Where a search may as well start: PCRE would spend far more on each byte before it.
int nextCapital(const Bytes& subject, int from) {
  const auto isCapital = [](char byte) { return byte >= 'A' && byte <= 'Z'; };
  const char* capital = std::find_if(subject.begin() + from, subject.end(), isCapital);
  return static_cast<int>(capital - subject.begin());
}

[[nodiscard]] bool appendMatch(Text& matches, const Bytes& subject, int* offsets) {
  const char* match = nullptr;
  const int size = pcre_get_substring(subject.begin(), offsets, 1, 0, &match);
  if (size < 0) return false;
  const bool appended = appendUtf8(matches, {match, static_cast<size_t>(size)}) && matches.push(0);
  pcre_free(const_cast<char*>(match));
  return appended;
}

}  // namespace

void KeyPattern::Free::operator()(void* code) const { pcre_free(code); }

bool KeyPattern::compile() {
  const char* error = nullptr;
  int errorOffset = 0;
  pcre* code = pcre_compile(pattern, PCRE_UTF8 | PCRE_NO_UTF8_CHECK, &error, &errorOffset, nullptr);
  if (code != nullptr) code_.reset(code);
  return code != nullptr;
}

bool KeyPattern::findAll(TextView text, Text& matches) const {
  Bytes subject;
  if (!makeSubject(text, subject)) return false;

  // Left to its default, PCRE would give up on a match of ten million groups and miss what follows.
  pcre_extra unlimited{};
  unlimited.flags = PCRE_EXTRA_MATCH_LIMIT;
  unlimited.match_limit = ULONG_MAX;

  const auto* code = static_cast<const pcre*>(code_.get());
  const auto size = static_cast<int>(subject.size());
  int offsets[3] = {};
  matches.clear();
  for (;;) {
    const int start = nextCapital(subject, offsets[1]);
    const int found = pcre_exec(code, &unlimited, subject.begin(), size, start, PCRE_NO_UTF8_CHECK,
                                offsets, std::size(offsets));
    if (found < 0) return found == PCRE_ERROR_NOMATCH;
    if (!appendMatch(matches, subject, offsets)) return false;
  }
}

}  // namespace trandel
