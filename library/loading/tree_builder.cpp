/*
 * Turns parse events into linked nodes in the document's arena, with a stack of open nodes in
 * place of recursion. Opening links a node to its parent, if there is one, and pushes it;
 * attributes and text then go to the top of the stack. Closing copies the text out and pops the
 * node, so closing and setting attributes need an open one.
 */
#include "loading/tree_builder.h"

namespace trandel {

void TreeBuilder::examine(std::string_view piece) {
  if (style_ == LineBreakStyle::undecided) style_ = detectLineBreakStyle(piece);
}

bool TreeBuilder::openElement(std::string_view name) {
  if (!openNode(name)) return false;
  if (document_.element == nullptr) document_.element = openNodes_.back().node;
  return true;
}

bool TreeBuilder::openNode(std::string_view name) {
  auto* room = document_.arena.allocate<Node>(1);
  if (room == nullptr) return false;
  Node* node = new (room) Node();
  if (!keep(name, node->name)) return false;

  // What stands beside the root element has no parent, and can't be reached.
  if (!openNodes_.empty()) *std::exchange(openNodes_.back().nextChild, &node->nextSibling) = node;
  // The link slot starts at firstChild and moves to each new child's nextSibling, which keeps
  // children in order without a search.
  return openNodes_.push({node, &node->firstChild, openTexts_.size()});
}

bool TreeBuilder::closeNode() {
  // If the parent has 5 units and this node adds 3, textStart is 5 and size 3; truncating to 5
  // lets the parent's text go on.
  const OpenNode open = openNodes_.back();
  const size_t size = openTexts_.size() - open.textStart;
  auto* units = document_.arena.allocate<char16_t>(size);
  if (units == nullptr) return false;
  std::copy_n(openTexts_.begin() + open.textStart, size, units);
  open.node->text = {units, size};

  openTexts_.truncate(open.textStart);
  openNodes_.truncate(openNodes_.size() - 1);
  return true;
}

bool TreeBuilder::setAttribute(const char* value, bool isDefault) {
  Node& element = *openNodes_.back().node;
  if (!isDefault) return keep(value, element.attribute.value);

  // An empty entry counts as not yet kept, so the first default is converted and later ones share
  // its units.
  TextView* shared = defaultValues_.findOrInsert(element.name);
  if (shared == nullptr || (shared->empty() && !keep(value, *shared))) return false;
  element.attribute = {*shared, true};
  return true;
}

bool TreeBuilder::addText(std::string_view bytes) {
  if (style_ == LineBreakStyle::cr || style_ == LineBreakStyle::crLf) {
    const std::string_view lineBreak = style_ == LineBreakStyle::cr ? "\r" : "\r\n";
    while (bytes.find('\n') != std::string_view::npos) {
      if (!addVerbatim(takeField(bytes, '\n')) || !addVerbatim(lineBreak)) return false;
    }
  }
  return addVerbatim(bytes);
}

bool TreeBuilder::addVerbatim(std::string_view bytes) {
  return openNodes_.empty() || appendUtf8(openTexts_, bytes);
}

bool TreeBuilder::keep(std::string_view bytes, TextView& kept) {
  auto* units = document_.arena.allocate<char16_t>(bytes.size());
  if (units == nullptr) return false;
  const std::optional<size_t> size = platform::decodeUtf8(bytes, units);
  kept = {units, size.value_or(0)};
  return size.has_value();
}

}  // namespace trandel
