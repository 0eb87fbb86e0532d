#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "docx/package/part.h"
#include "docx/tree/handle.h"

namespace kz {

// Hands out the ids of new drawings, which must be unique over all the parts of a document.
class DrawingIds {
 public:
  // The element whose "id" is meant.
  static constexpr std::string_view kElementName = "docPr";

  // A positive id that was never handed out, and that no drawing had when this package was first asked for one.
  uint32_t Take(CPartieDocx& root_part);

 private:
  void NotePart(const CPartieDocx& part, std::unordered_set<const CPartieDocx*>& seen);
  void NoteElements(const CNoeudDocx& node);
  // For the XML that is kept as bytes, such as footnotes and comments.
  void NoteMarkup(std::string_view xml);
  void Note(std::string_view id);

  NodeHandle<CPartieDocx> searched_root_;
  std::unordered_set<uint64_t> in_use_;
  uint32_t last_ = 0;
};

}  // namespace kz
