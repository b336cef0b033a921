/*
 * Generates random keys and texts, writes them as one XML file per language and keeps the entries
 * of language 0 for checking answers. The constructor draws all keys first, then new texts for
 * each language, from one generator with a fixed seed. The order of the draws therefore decides
 * the content: an extra draw anywhere changes all that follows.
 */
#include "data.h"

#include <algorithm>
#include <random>
#include <set>

namespace {

size_t between(std::mt19937& random, size_t least, size_t most) {
  return least + random() % (most - least + 1);
}

// 9 to 30 characters, 16 on average, behind one of a few prefixes.
std::string makeKey(std::mt19937& random) {
  static const char* const prefixes[] = {"MENU", "DLG", "ERROR", "BTN", "LABEL", "MSG", "TIP"};
  // One key in eight averages 23 characters and the others 15, which gives 23/8 + 15 * 7/8 = 16.
  const size_t size = random() % 8 == 0 ? between(random, 16, 30) : between(random, 9, 21);
  std::string key = std::string(prefixes[random() % std::size(prefixes)]) + '_';
  while (key.size() < size) {
    // An underscore never follows another and never comes last, so the whole key matches
    // [A-Z]+(_[A-Z]+)+.
    const bool endsWord = key.back() != '_' && key.size() + 1 < size && random() % 6 == 0;
    key += endsWord ? '_' : static_cast<char>('A' + random() % 26);
  }
  return key;
}

// 11 characters on average. Every other text has letters beyond ASCII.
std::string makeText(std::mt19937& random) {
  static const char* const foreign[] = {"ä", "é", "ñ", "ł", "ж", "λ", "語"};
  const bool isForeign = random() % 2 == 0;
  std::string text;
  for (size_t left = between(random, 4, 18); left > 0; --left) {
    // A text has at least 4 characters, so `left` passes 2 and a foreign text gets at least one
    // foreign letter.
    if (isForeign && (left == 2 || random() % 4 == 0)) {
      text += foreign[random() % std::size(foreign)];
    } else {
      text += static_cast<char>((text.empty() ? 'A' : 'a') + random() % 26);
    }
  }
  return text;
}

}  // namespace

Languages::Languages(size_t languageCount, size_t keyCount) {
  std::mt19937 random(1);
  // The set drops duplicates and sorts, so the files list their keys in order.
  std::set<std::string> keys;
  while (keys.size() < keyCount) keys.insert(makeKey(random));

  // Counts down so that language 0 comes last and its entries are the ones that stay.
  for (size_t code = languageCount; code-- > 0;) {
    entries.clear();
    for (const std::string& key : keys) entries.emplace_back(key, makeText(random));
    const std::string name = "app-1_" + std::to_string(code) + ".xml";
    const std::string content = languageFile(entries);
    folder.write(name, content);
    paths.push_back(folder / name);
    fileBytes += content.size();
  }
  std::shuffle(entries.begin(), entries.end(), random);
}
