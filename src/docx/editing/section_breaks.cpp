#include "docx/editing/section_breaks.h"

#include <algorithm>

#include "docx/editing/inline_content.h"
#include "docx/sections/section_mark.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

bool StartsSection(const OwnedElement& element) {
  const auto* mark = element->As<CElementDocxMarqueSection>();
  return mark && mark->Section();
}

}  // namespace

OwnedElement CopyWithoutSectionBreak(const CElementDocx& properties, CNoeudDocx& parent) {
  OwnedElement copy = properties.Clone(&parent);
  copy->RemoveChildren("sectPr");
  return copy;
}

CElementDocx& EnsureProperties(TreeEdit& edit, CElementDocxP& paragraph) {
  CElementDocx* properties = paragraph.FirstChild(kPPr);
  return properties ? *properties : edit.Insert(CreateElement(kPPr), paragraph, 0);
}

void MoveSectionBreak(TreeEdit& edit, CElementDocxP& from, CElementDocxP& to) {
  CElementDocx* section = from.SectionBreak();
  if (!section) return;
  CElementDocx& properties = EnsureProperties(edit, to);
  edit.Move(*section, properties, properties.PlaceFor(*section));
}

void KeepVisible(TreeEdit& edit, CElementDocxP* paragraph) {
  if (paragraph && paragraph->IsBareSectionBreak()) edit.Insert(CreateElement(kR), *paragraph, kAtEnd);
}

bool SettleBreaksOfJoin(TreeEdit& edit, CElementDocxP& kept, CElementDocxP& other) {
  CElementDocx* const own = kept.SectionBreak();
  const bool holds_break = other.SectionBreak() != nullptr;
  if (!own && !holds_break) return true;
  CNoeudDocx& parent = *kept.Parent();
  const int first = kept.IndexInParent();
  const int second = other.IndexInParent();
  if (other.Parent() != &parent || second < first) return !holds_break;

  // A break moves, or goes, only within its section.
  const ElementSpan between = parent.Children().subspan(first, second - first);
  if (std::ranges::count_if(between, StartsSection) > (own != nullptr)) return !holds_break;

  // The text in front of a break that goes takes the section behind it, with its page and its headers. The mark of
  // the section that `kept` ended answers the next break in the tree, and the mark behind it answers nothing.
  if (own) edit.Remove(*own);
  if (!holds_break) return true;

  // What lay between the two paragraphs now follows the break, so the next section starts earlier.
  CElementDocx* next = parent.Enfants().pclElement(second + 1);
  if (next && next->vnGetType() == kSectionMark) edit.Move(*next, parent, first + 1);
  MoveSectionBreak(edit, other, kept);
  return true;
}

}  // namespace kz
