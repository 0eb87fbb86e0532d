#pragma once

#include "docx/tree/element.h"
#include "foundation/sections/section_target.h"
#include "wordproc/context/document_context.h"

namespace kz {

// The sections that a write reaches.
enum class SectionScope { kOne, kAll };

// The page setup of the section of a sectPr, which may be null. It is made, and read, under the document's lock.
Ref<CCibleSection> MakeSectionTarget(IContexteDocument* document, CElementDocx* section, SectionScope scope);

// Each makes a write of such a target a step of its document's history, and tells the display listeners, as its undo
// and redo will. False when nothing changed. A negative size, left margin or right margin is ignored.
bool ChangeOrientation(const CCibleSection& target, PageOrientation orientation);
bool ChangePageSize(const CCibleSection& target, const Size& size);
bool ChangeMargins(const CCibleSection& target, const Edges& margins);
bool ChangeSectionBreak(const CCibleSection& target, SectionBreak kind);

// Null once the document has been emptied.
inline IContexteDocument* DocumentOf(const CCibleSection& target) {
  return static_cast<IContexteDocument*>(target.document());
}

}  // namespace kz
