#pragma once

#include <initializer_list>
#include <string_view>

#include "docx/properties/paragraph_properties.h"
#include "docx/properties/run_properties.h"
#include "foundation/undo/undo_record.h"

// The properties that an element has itself, which are the only ones that its format writes.
namespace kz {

// Text, a break, a tab and the like: what takes its format from the run around it.
constexpr bool IsRunContent(ETypeNoeudDocx type) {
  return (type >= ETypeNoeudDocx::kT && type <= ETypeNoeudDocx::kLastRenderedPageBreak) ||
         type == ETypeNoeudDocx::kPTab;
}

// Null while the paragraph has none.
CElementDocxPPr* OwnParagraphProperties(const CElementDocx& paragraph);
CElementDocxPPr& EnsureParagraphProperties(CElementDocx& paragraph);

// Those of the run for run content, and those of the mark for a paragraph and for its own numbering reference. Null
// while there are none, and for any other element.
CElementDocxRPr* OwnRunProperties(const CElementDocx& element);

// Undo records that put properties back exactly as they are stored now, or remove them again. Take one before a change.
// Each answers null for an element without properties of its own, which no setter changes.

// The children of pPr that have those names, such as "ind", "spacing", "jc", "pBdr", "shd", "tabs" or "numPr".
Ref<IAnnulation> SaveParagraphProperties(const CElementDocx& paragraph, std::initializer_list<std::string_view> names);
// All of OwnRunProperties.
Ref<IAnnulation> SaveRunProperties(const CElementDocx& element);

// Gives the paragraph a copy of the tab stops or borders that it inherits from the nearest element that has them. Tab
// stops and borders are inherited as a whole, so the copy lets one of their values change while the others stay. Does
// nothing when the paragraph has the group already, inherits none, or has no properties of its own.
void CopyInheritedGroup(CElementDocx& paragraph, EProprieteParagrapheDocx group);

}  // namespace kz
