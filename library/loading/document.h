// The content of a language file, as a tree of nodes.
#pragma once

#include "base/arena.h"
#include "base/text.h"

namespace trandel {

struct Attribute {
  TextView name;
  TextView value;
  const Attribute* next = nullptr;
};

// An element, a processing instruction (named by its target), or a comment or CDATA section (which
// have no name). A node's text is its own alone: nothing of its children, not even of CDATA.
struct Node {
  TextView name;
  TextView text;
  const Attribute* firstAttribute = nullptr;
  const Node* firstChild = nullptr;
  const Node* nextSibling = nullptr;
};

// The first attribute of that name counts. The empty text when there is none.
inline TextView attributeOf(const Node& node, TextView name) {
  for (const Attribute* each = node.firstAttribute; each != nullptr; each = each->next) {
    if (each->name == name) return each->value;
  }
  return {};
}

struct Document {
  int status = 0;                 // 0, or Expat's code for the error that rejects the document
  const Node* element = nullptr;  // the root; always there when the status is 0
  Arena arena;                    // owns every node and string
};

}  // namespace trandel
