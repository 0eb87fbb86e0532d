/*
 * Makes a story's editor and position registry on first use, under the document's lock, and
 * refreshes page fields through a short-lived context.
 */
#include "wordproc/editing/story_context.h"

#include "wordproc/editing/field_refresh.h"
#include "wordproc/history/history.h"

namespace kz {

CEditeurDocument& StoryContext::pclGetEditeur() {
  const CVerrouDocument lock(this);
  if (!editor_) editor_ = MakeRef<CEditeurDocument>(*this);
  return *editor_;
}

CRegistrePositions& StoryContext::pclGetPositions() {
  const CVerrouDocument lock(this);
  if (!positions_) positions_ = MakeRef<CRegistrePositions>(*this);
  return *positions_;
}

void StoryContext::ForgetTypingFormat() {
  if (editor_) editor_->OublieFormatSaisie();
}

void StoryContext::DetachHelpers() {
  if (editor_) editor_->Detache();
  if (positions_) positions_->Detache();
}

uint32_t RefreshPageFields(IContexteDocument& document, IStoryDocx& part, int page_number) {
  // Must stand before the refresh, whose edits pass through the parent's history.
  const CHistoriqueCommandes::Suspension suspension(document.History(), CHistoriqueCommandes::Author::kLayout);
  // The temporary context lives until the refresh returns; its destructor then detaches its
  // helpers.
  return RefreshFields(*MakeRef<CPartieDocument>(document, part, page_number), kPageFields);
}

}  // namespace kz
