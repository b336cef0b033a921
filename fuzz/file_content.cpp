// Any bytes as a language file. The catalogue must hold what a plain pass of Expat sees in them.
#include <expat.h>
#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <string>

#include "fuzz.h"
#include "loading/catalogue_loading.h"
#include "support/texts.h"

using namespace trandel;

namespace {

// Collects the entries directly under the root by counting depth. Elements, CDATA sections and
// processing instructions all pass through open and close, so they share one set of rules.
struct PlainPass {
  std::map<std::string, std::string> entries;
  // Points into the map, whose nodes stay in place when others are added.
  std::string* entry = nullptr;
  int depth = 0;  // a CDATA section counts as a level

  static PlainPass& of(void* pass) { return *static_cast<PlainPass*>(pass); }

  static void open(void* pass, const char* name, const char** attributes) {
    // Depth 2 is a child of the root. Deeper elements return here and leave `entry` alone, so text
    // after a nested element still goes to the same entry.
    if (++of(pass).depth != 2) return;
    std::string key;
    for (; *attributes != nullptr; attributes += 2) {
      if (std::string_view(attributes[0]) == "n") key = attributes[1];
    }
    // A repeated key starts again from the empty text, so the last one wins. Any other element
    // sets null, or its text would go to the entry before it.
    of(pass).entry = std::string_view(name) == "s" ? &(of(pass).entries[key] = "") : nullptr;
  }

  static void close(void* pass, const char* /*name*/ = nullptr) { --of(pass).depth; }

  static void text(void* pass, const char* bytes, int size) {
    if (of(pass).depth == 2 && of(pass).entry != nullptr)
      of(pass).entry->append(bytes, size_t(size));
  }

  // A processing instruction counts as an element without attributes: directly under the root, <?s
  // data?> is an entry with the empty key.
  static void leaf(void* pass, const char* name, const char* data) {
    const char* none = nullptr;
    open(pass, name, &none);
    text(pass, data, static_cast<int>(std::string_view(data).size()));
    close(pass);
  }

  bool parse(std::string_view content, Encoding encoding) {
    // A name given here overrides the encoding that the file declares; null leaves the declaration
    // in force.
    XML_Parser parser = XML_ParserCreate(encoding == Encoding::utf8Forced ? "UTF-8" : nullptr);
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, open, close);
    XML_SetCharacterDataHandler(parser, text);
    // With a default handler set, Expat no longer expands internal entities but hands over the
    // reference as written, so it lands in the text.
    XML_SetDefaultHandler(parser, text);
    XML_SetProcessingInstructionHandler(parser, leaf);
    // Without a handler of their own, comments would go to the default handler and into the text.
    XML_SetCommentHandler(parser, [](void* /*pass*/, const char* /*content*/) {});
    XML_SetCdataSectionHandler(
        parser,
        [](void* pass) {
          const char* none = nullptr;
          open(pass, "", &none);
        },
        [](void* pass) { close(pass); });
    const bool wellFormed =
        XML_Parse(parser, content.data(), int(content.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return wellFormed;
  }
};

// The plain pass knows nothing of line-break styles.
std::string withoutLineBreaks(std::string text) {
  const auto isBreak = [](char byte) { return byte == '\r' || byte == '\n'; };
  text.erase(std::remove_if(text.begin(), text.end(), isBreak), text.end());
  return text;
}

// Loads the same bytes both ways and demands the same verdict, then the same text for each key of
// the plain pass.
void compare(FileIndex& fileIndex, std::string_view content, Encoding encoding) {
  PlainPass plain;
  // Expat rejects an empty document, but an empty file counts as loadable, so it skips the parser.
  const bool acceptable = content.empty() || plain.parse(content, encoding);
  Catalogue catalogue;
  require(loadCatalogue(catalogue, fileIndex, encoding) == acceptable, "loads if well-formed");

  // fuzz files its input under the empty language code.
  KeyTable* keyTable = catalogue.find(u"");
  require((keyTable != nullptr) == (acceptable && !plain.entries.empty()),
          "a language has entries");
  if (keyTable == nullptr) return;
  for (const auto& [key, text] : plain.entries) {
    const std::optional<TextView> stored = keyTable->find(widen(key));
    require(stored && withoutLineBreaks(narrow(*stored)) == withoutLineBreaks(text), "same text");
  }
}

}  // namespace

void fuzz(std::string_view input) {
  const int file = memfd_create("language", 0);
  require(write(file, input.data(), input.size()) == ssize_t(input.size()), "the file is written");
  FileIndex fileIndex;
  // Opening this path gives a new file position at the start, while `file` itself stands at the
  // end after the write.
  const std::u16string path = widen("/proc/self/fd/" + std::to_string(file));
  require(fileIndex.findOrInsert(u"")->path.append(path), "memory");

  compare(fileIndex, input, Encoding::utf8Forced);
  compare(fileIndex, input, Encoding::asDeclared);
  // The descriptor must go, or a long run would use them all up.
  close(file);
}
