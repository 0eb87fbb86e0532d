#pragma once

#include <vector>

#include "docx/tree/element.h"

namespace kz {

// The children that the reader made up where a file leaves out something that the model needs. Such a child is written
// only once it holds something else than what it was made with: other programs fill the same gap with defaults of
// their own, and writing ours would change how they show the file.
class MadeUpChildren {
 public:
  // Takes note of a child as it is now, just made.
  void Note(const CElementDocx& child);
  // The node's attributes and children, less the made-up children that are unchanged.
  bool Write(const CNoeudDocx& node, CContexteEcritureXml& context) const;
  // The same notes for `copy`, whose children are copies of those of `source`.
  MadeUpChildren For(const CNoeudDocx& source, const CNoeudDocx& copy) const;

 private:
  struct Entry {
    Ref<NodeTracker> child;
    OwnedElement as_made;
  };

  // Whether the node holds that child, as it was made.
  static bool IsUnchanged(const CNoeudDocx& node, const Entry& entry, const CElementDocx& child);

  std::vector<Entry> made_;
};

// Whether two elements have the same names, attributes, texts and children, in the same order.
bool SameContent(const CElementDocx& first, const CElementDocx& second);

}  // namespace kz
