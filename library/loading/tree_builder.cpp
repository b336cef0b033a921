#include "loading/tree_builder.h"

namespace trandel {

void TreeBuilder::examine(std::string_view piece) {
  if (style_ == LineBreakStyle::undecided) style_ = detectLineBreakStyle(piece);
}

bool TreeBuilder::declareDefault(std::string_view element, std::string_view name,
                                 std::string_view value) {
  TextView elementName;
  AttributeList* list = keep(element, elementName) ? defaults_.findOrInsert(elementName) : nullptr;
  return list != nullptr && addAttribute(*list, name, value);
}

bool TreeBuilder::openElement(std::string_view name, const char* const* attributes, int count) {
  if (!openNode(name)) return false;
  Node* element = openNodes_.back().node;
  if (document_.element == nullptr) document_.element = element;

  AttributeList own;
  for (int index = 0; index < count; index += 2) {
    if (!addAttribute(own, attributes[index], attributes[index + 1])) return false;
  }
  if (const AttributeList* defaults = defaults_.find(element->name)) own.end() = defaults->first;
  element->firstAttribute = own.first;
  return true;
}

bool TreeBuilder::openNode(std::string_view name) {
  auto* node = make<Node>();
  if (node == nullptr || !keep(name, node->name)) return false;

  // What stands beside the root element has no parent, and can't be reached.
  if (!openNodes_.empty()) *std::exchange(openNodes_.back().nextChild, &node->nextSibling) = node;
  return openNodes_.push({node, &node->firstChild, openTexts_.size()});
}

bool TreeBuilder::closeNode() {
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

template <class Item>
Item* TreeBuilder::make() {
  Item* room = document_.arena.allocate<Item>(1);
  return room != nullptr ? new (room) Item() : nullptr;
}

bool TreeBuilder::addAttribute(AttributeList& list, std::string_view name, std::string_view value) {
  auto* attribute = make<Attribute>();
  if (attribute == nullptr) return false;
  list.end() = attribute;
  list.last = attribute;
  return keep(name, attribute->name) && keep(value, attribute->value);
}

bool TreeBuilder::keep(std::string_view bytes, TextView& kept) {
  auto* units = document_.arena.allocate<char16_t>(bytes.size());
  if (units == nullptr) return false;
  const std::optional<size_t> size = platform::decodeUtf8(bytes, units);
  kept = {units, size.value_or(0)};
  return size.has_value();
}

}  // namespace trandel
