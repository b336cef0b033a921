// Builds a document's nodes from a parser's events, in linear time and without recursion.
#pragma once

#include "base/map.h"
#include "loading/document.h"
#include "loading/line_breaks.h"

namespace trandel {

// Every event acts on the current node, the innermost one that is open. Strings come in as UTF-8.
// After a failure the builder takes no more events.
class TreeBuilder {
 public:
  explicit TreeBuilder(Document& document) : document_(document) {}

  // Decides the line-break style, if that is still open, from a piece about to be parsed.
  void examine(std::string_view piece);

  // From the document type declaration: the value for each such element that gives none itself.
  [[nodiscard]] bool declareDefault(std::string_view element, std::string_view name,
                                    std::string_view value);

  // `attributes` holds `count` strings, names and values in turn, and no defaults.
  [[nodiscard]] bool openElement(std::string_view name, const char* const* attributes, int count);
  [[nodiscard]] bool openNode(std::string_view name);
  [[nodiscard]] bool closeNode();

  // Adds to the current node's text, with each LF written in the line-break style.
  [[nodiscard]] bool addText(std::string_view bytes);
  [[nodiscard]] bool addVerbatim(std::string_view bytes);

 private:
  struct OpenNode {
    Node* node;
    const Node** nextChild;  // where to link the node's next child
    size_t textStart;        // in openTexts_
  };

  struct AttributeList {
    const Attribute* first = nullptr;
    Attribute* last = nullptr;

    const Attribute*& end() { return last != nullptr ? last->next : first; }
  };

  template <class Item>
  [[nodiscard]] Item* make();
  [[nodiscard]] bool addAttribute(AttributeList& list, std::string_view name,
                                  std::string_view value);
  [[nodiscard]] bool keep(std::string_view bytes, TextView& kept);

  Document& document_;
  LineBreakStyle style_ = LineBreakStyle::undecided;
  Array<OpenNode> openNodes_;

  // By element name. Elements share these as the tail of their own lists: a copy in each would let
  // a file of one megabyte fill the machine.
  Map<AttributeList> defaults_;

  // The texts of the open nodes, outermost first. Only the last can grow, so one array serves all,
  // and each text is copied into the arena just once, when its node closes.
  Text openTexts_;
};

}  // namespace trandel
