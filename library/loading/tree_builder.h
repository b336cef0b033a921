// Builds a document's nodes from a parser's events, without recursion.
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

  [[nodiscard]] bool openElement(std::string_view name);
  [[nodiscard]] bool openNode(std::string_view name);
  [[nodiscard]] bool closeNode();

  // A default is the same for every element of one name.
  [[nodiscard]] bool setAttribute(const char* value, bool isDefault);

  // Adds to the current node's text, with each LF written in the line-break style.
  [[nodiscard]] bool addText(std::string_view bytes);
  [[nodiscard]] bool addVerbatim(std::string_view bytes);

 private:
  struct OpenNode {
    Node* node;
    const Node** nextChild;  // where to link the node's next child
    size_t textStart;        // in openTexts_
  };

  [[nodiscard]] bool keep(std::string_view bytes, TextView& kept);

  Document& document_;
  LineBreakStyle style_ = LineBreakStyle::undecided;
  Array<OpenNode> openNodes_;

  // By element name. A copy in each element would let a file of one megabyte fill the machine.
  Map<TextView> defaultValues_;

  // The texts of the open nodes, outermost first. Only the last can grow, so one array serves all,
  // and each text is copied into the arena just once, when its node closes.
  Text openTexts_;
};

}  // namespace trandel
