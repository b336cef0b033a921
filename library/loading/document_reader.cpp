#include "loading/document_reader.h"

#include <expat.h>

#include <cstring>

#include "loading/tree_builder.h"

namespace trandel {
namespace {

constexpr size_t pieceSize = 16384;
constexpr uint64_t largestFile = INT32_MAX;

struct FreeParser {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// The user data of Expat's handlers.
struct Reading {
  XML_Parser parser;
  const char* attributeName;
  TreeBuilder tree;
  bool outOfMemory = false;
};

// Hands one event to the tree. Expat may still report a few after it has been stopped.
template <class Event>
void deliver(void* userData, Event event) {
  Reading& reading = *static_cast<Reading*>(userData);
  if (reading.outOfMemory || event(reading.tree)) return;
  reading.outOfMemory = true;
  XML_StopParser(reading.parser, XML_FALSE);
}

// `attributes` holds names and values in turn: first those written in the element, then defaults.
void onElementStart(void* userData, const char* name, const char** attributes) {
  const Reading& reading = *static_cast<Reading*>(userData);
  int at = 0;
  while (attributes[at] != nullptr && std::strcmp(attributes[at], reading.attributeName) != 0) {
    at += 2;
  }
  const bool isDefault = at >= XML_GetSpecifiedAttributeCount(reading.parser);

  deliver(userData, [=](TreeBuilder& tree) {
    if (!tree.openElement(name)) return false;
    return attributes[at] == nullptr || tree.setAttribute(attributes[at + 1], isDefault);
  });
}

void onCdataStart(void* reading) {
  deliver(reading, [](TreeBuilder& tree) { return tree.openNode(""); });
}

void onNodeEnd(void* reading) {
  deliver(reading, [](TreeBuilder& tree) { return tree.closeNode(); });
}

void onElementEnd(void* reading, const char* /*name*/) { onNodeEnd(reading); }

void onCharacterData(void* reading, const char* bytes, int size) {
  deliver(reading, [=](TreeBuilder& tree) { return tree.addText({bytes, size_t(size)}); });
}

void onDefaultData(void* reading, const char* bytes, int size) {
  deliver(reading, [=](TreeBuilder& tree) { return tree.addVerbatim({bytes, size_t(size)}); });
}

// A node that comes whole: a processing instruction with its target and data, or a comment.
void onLeaf(void* reading, const char* name, const char* text) {
  deliver(reading, [=](TreeBuilder& tree) {
    return tree.openNode(name) && tree.addText(text) && tree.closeNode();
  });
}

void onComment(void* reading, const char* content) { onLeaf(reading, "", content); }

void setHandlers(Reading& reading) {
  XML_Parser parser = reading.parser;
  XML_SetUserData(parser, &reading);
  XML_SetElementHandler(parser, onElementStart, onElementEnd);
  XML_SetCharacterDataHandler(parser, onCharacterData);
  XML_SetCommentHandler(parser, onComment);
  XML_SetCdataSectionHandler(parser, onCdataStart, onNodeEnd);
  XML_SetProcessingInstructionHandler(parser, onLeaf);

  // With this handler Expat leaves a reference to a declared entity in a text as it is written.
  // There is none for external entities, so those are never read.
  XML_SetDefaultHandler(parser, onDefaultData);

  // The declarations add nothing to the tree.
  const auto ignore = [](auto... /*arguments*/) {};
  XML_SetDoctypeDeclHandler(parser, ignore, ignore);
  XML_SetXmlDeclHandler(parser, ignore);
}

XML_Error parse(const platform::File& file, Encoding encoding, const char* attributeName,
                Document& document) {
  const std::unique_ptr<XML_ParserStruct, FreeParser> parser(
      XML_ParserCreate(encoding == Encoding::utf8Forced ? "UTF-8" : nullptr));
  if (!parser) return XML_ERROR_NO_MEMORY;
  Reading reading{parser.get(), attributeName, TreeBuilder(document)};
  setHandlers(reading);

  for (auto left = static_cast<size_t>(file.size()); left > 0;) {
    const size_t wanted = std::min(left, pieceSize);
    auto* piece = static_cast<char*>(XML_GetBuffer(parser.get(), static_cast<int>(wanted)));
    if (piece == nullptr) return XML_ERROR_NO_MEMORY;
    const size_t size = file.read(piece, wanted);
    reading.tree.examine({piece, size});

    // A short read makes this the final piece, so that Expat rejects a file that was cut off.
    left = size < wanted ? 0 : left - size;
    const XML_Status status = XML_ParseBuffer(parser.get(), static_cast<int>(size), left == 0);
    if (reading.outOfMemory) return XML_ERROR_NO_MEMORY;
    if (status != XML_STATUS_OK) return XML_GetErrorCode(parser.get());
  }
  return XML_ERROR_NONE;
}

}  // namespace

std::optional<Document> readDocument(TextView path, Encoding encoding, const char* attributeName) {
  if (path.empty()) return std::nullopt;

  Document document;
  platform::File file;
  const platform::Outcome opened = file.open(path);
  if (opened == platform::Outcome::noMemory) {
    document.status = XML_ERROR_NO_MEMORY;
  } else if (opened == platform::Outcome::done && file.size() > 0 && file.size() <= largestFile) {
    document.status = parse(file, encoding, attributeName, document);
  } else {
    return std::nullopt;
  }
  return document;
}

}  // namespace trandel
