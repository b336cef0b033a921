// The content of a language file, as a tree of nodes.
#pragma once

#include "base/arena.h"
#include "base/text.h"

namespace trandel {

// Of an element's attributes, a document keeps only the one that its reader was asked for.
struct Attribute {
  TextView value;          // empty when there is none
  bool isDefault = false;  // from the document type declaration, and shared among the elements
};

// An element, a processing instruction (named by its target), or a comment or CDATA section (which
// have no name). A node's text is its own alone: nothing of its children, not even of CDATA.
struct Node {
  TextView name;
  TextView text;
  Attribute attribute;
  const Node* firstChild = nullptr;
  const Node* nextSibling = nullptr;
};

struct Document {
  int status = 0;                 // 0, or Expat's code for the error that rejects the document
  const Node* element = nullptr;  // the root; always there when the status is 0
  Arena arena;                    // owns every node and string
};

}  // namespace trandel
