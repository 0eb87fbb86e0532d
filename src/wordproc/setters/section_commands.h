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
// and redo will. False when nothing changed. A negative width, height, left margin or right margin is ignored. One
// length changes only that length, in every section that the target writes.
bool ChangeOrientation(const CCibleSection& target, PageOrientation orientation);
bool ChangePageDimension(const CCibleSection& target, int32_t Size::*side, int32_t length);
bool ChangeMargin(const CCibleSection& target, int32_t Edges::*side, int32_t length);
bool ChangeSectionBreak(const CCibleSection& target, SectionBreak kind);

// Null once the document has been emptied.
inline IContexteDocument* DocumentOf(const CCibleSection& target) {
  return static_cast<IContexteDocument*>(target.document());
}

}  // namespace kz
