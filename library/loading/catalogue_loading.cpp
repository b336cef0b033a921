#include "loading/catalogue_loading.h"

namespace trandel {
namespace {

constexpr TextView entryName = u"s";
constexpr const char* keyAttribute = "n";

// The first entry from `node` on. Only the name counts, so <?s text?> is one too, without a key.
const Node* nextEntry(const Node* node) {
  while (node != nullptr && node->name != entryName) node = node->nextSibling;
  return node;
}

// A default key can be long at no cost in the file, so of the entries that share it only the last,
// which would win anyway, is stored.
bool isSuperseded(const Node* entry) {
  if (!entry->attribute.isDefault) return false;
  do {
    entry = nextEntry(entry->nextSibling);
  } while (entry != nullptr && !entry->attribute.isDefault);
  return entry != nullptr;
}

[[nodiscard]] bool storeEntries(KeyTable& keyTable, const Node* first) {
  // Left to grow step by step, a large language would be moved in memory several times.
  size_t keyRoom = 0;
  size_t textRoom = 0;
  for (const Node* entry = first; entry != nullptr; entry = nextEntry(entry->nextSibling)) {
    if (isSuperseded(entry)) continue;
    keyRoom += roomFor(entry->attribute.value);
    textRoom += roomFor(entry->text);
  }
  if (!keyTable.reserve(keyRoom, textRoom)) return false;

  for (const Node* entry = first; entry != nullptr; entry = nextEntry(entry->nextSibling)) {
    if (!isSuperseded(entry) && !keyTable.store(entry->attribute.value, entry->text)) return false;
  }
  return keyTable.pack();
}

[[nodiscard]] bool storeLanguage(Catalogue& catalogue, TextView code, const Document& document) {
  const Node* first = nextEntry(document.element->firstChild);
  if (first == nullptr) return true;
  if (KeyTable* known = catalogue.find(code)) return storeEntries(*known, first);

  // A new language enters whole or not at all.
  KeyTable keyTable;
  KeyTable* place = storeEntries(keyTable, first) ? catalogue.findOrInsert(code) : nullptr;
  if (place != nullptr) *place = std::move(keyTable);
  return place != nullptr;
}

}  // namespace

bool loadCatalogue(Catalogue& catalogue, FileIndex& fileIndex, Encoding encoding) {
  return fileIndex.walk([&](const FileIndexEntry& file) {
    const std::optional<Document> document = readDocument(file.path.view(), encoding, keyAttribute);
    if (!document) return true;
    return document->status == 0 && storeLanguage(catalogue, file.code.view(), *document);
  });
}

}  // namespace trandel
