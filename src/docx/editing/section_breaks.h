#pragma once

#include "docx/editing/tree_edit.h"
#include "docx/text/paragraph.h"

// The steps that keep section breaks, and the body's section marks with them, right while paragraphs change. A mark
// stands at the start of each section, so one follows every paragraph that holds a break.
namespace kz {

// A copy of paragraph properties, but for their section break.
OwnedElement CopyWithoutSectionBreak(const CElementDocx& properties, CNoeudDocx& parent);

// The paragraph's properties, created when it has none.
CElementDocx& EnsureProperties(TreeEdit& edit, CElementDocxP& paragraph);

// Moves the section break, when there is one, to another paragraph. The marks stay where they are.
void MoveSectionBreak(TreeEdit& edit, CElementDocxP& from, CElementDocxP& to);

// Gives an empty run to a paragraph that an edit has left with nothing but its section break. Visitors would skip it
// otherwise, and its mark would vanish from the text.
void KeepVisible(TreeEdit& edit, CElementDocxP* paragraph);

// Before `other` is joined to `kept` and taken out: gives `kept` the section break that should survive, which is the
// later one: `kept`'s own break goes with its paragraph mark. Answers false when `other` must stay to hold its own,
// because the break cannot move without crossing another section.
bool SettleBreaksOfJoin(TreeEdit& edit, CElementDocxP& kept, CElementDocxP& other);

}  // namespace kz
