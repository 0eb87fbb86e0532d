/*
 * Gives out drawing ids that are free across a whole package. The first request walks all parts
 * reachable from the root and notes the ids in use, both in element trees and in parts kept as
 * bytes. Later requests for the same root only count on from the last id.
 */
#include "docx/package/drawing_ids.h"

#include "docx/package/relationships.h"

namespace kz {

uint32_t DrawingIds::Take(CPartieDocx& root_part) {
  // A different root starts over, with an empty set and the count at 0.
  if (searched_root_.get() != &root_part) {
    *this = {};
    searched_root_ = &root_part;
    std::unordered_set<const CPartieDocx*> seen;
    NotePart(root_part, seen);
  }
  // With 1, 2 and 5 in use, the calls return 3, 4 and 6. The count never goes back, so ids given
  // out need not be noted.
  do {
    ++last_;
  } while (in_use_.contains(last_));
  return last_;
}

void DrawingIds::NotePart(const CPartieDocx& part, std::unordered_set<const CPartieDocx*>& seen) {
  // Parts can refer back to one another; without this check the recursion would not end.
  if (!seen.insert(&part).second) return;
  NoteElements(part);
  if (part.Path().ends_with(u".xml")) NoteMarkup(part.vGetContenuBrut().view());
  if (!part.Relations()) return;
  for (const auto* relationship : part.Relations()->All()) {
    if (const auto* target = relationship->TargetPart()) NotePart(*target, seen);
  }
}

void DrawingIds::NoteElements(const CNoeudDocx& node) {
  if (node.LocalName() == kElementName) Note(node.Attributes().Find(Unprefixed("id")).value_or(""));
  for (const OwnedElement& child : node.Children()) NoteElements(*child);
}

void DrawingIds::NoteMarkup(std::string_view xml) {
  // Anything that looks like an id counts: one too many only leaves a number unused.
  constexpr std::string_view kId = "id=";
  for (size_t start; (start = xml.find(kElementName)) != xml.npos;) {
    std::string_view tag = xml.substr(start, xml.find('<', start) - start);
    xml.remove_prefix(start + tag.size());
    for (size_t name; (name = tag.find(kId)) != tag.npos;) {
      tag.remove_prefix(name + kId.size());
      // After "id=" comes the quote, which is skipped; the digits up to the next other character
      // are the id, so "12" in quotes gives 12.
      if (!tag.empty()) Note(tag.substr(1, tag.find_first_not_of("0123456789", 1) - 1));
    }
  }
}

void DrawingIds::Note(std::string_view id) {
  if (const auto number = nLitEntierType5(id)) in_use_.insert(*number);
}

}  // namespace kz
