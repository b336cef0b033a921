#include "lookup/replacer.h"

namespace trandel {

bool Replacer::replaceAll(Text& text, TextView search, TextView replacement) {
  if (!prepare(search)) return false;
  output_.clear();

  const char16_t* uncopied = text.begin();
  const char16_t* const end = text.end();
  size_t matched = 0;
  for (const char16_t* next = uncopied; next != end;) {
    // Skips to the next possible start, or else to the last unit, which ends the loop.
    if (matched == 0) next = std::find(next, end - 1, search.front());
    matched = advance(search, matched, *next++);
    if (matched < search.size()) continue;

    const TextView before(uncopied, static_cast<size_t>(next - uncopied) - matched);
    if (!output_.append(before) || !output_.append(replacement)) return false;
    uncopied = next;
    matched = 0;
  }
  if (!output_.append({uncopied, static_cast<size_t>(end - uncopied)})) return false;
  text.swap(output_);
  return true;
}

bool Replacer::prepare(TextView search) {
  borders_.clear();
  if (!borders_.extend(search.size())) return false;
  borders_[0] = 0;
  for (size_t index = 1; index < search.size(); ++index) {
    borders_[index] = advance(search, borders_[index - 1], search[index]);
  }
  return true;
}

// How many units of `search` are matched once `unit` follows `matched` of them.
size_t Replacer::advance(TextView search, size_t matched, char16_t unit) {
  while (matched > 0 && search[matched] != unit) matched = borders_[matched - 1];
  return search[matched] == unit ? matched + 1 : 0;
}

}  // namespace trandel
