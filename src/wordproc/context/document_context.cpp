/*
 * Lists the sections of a story as page setups, under the document's lock; without a story or
 * content, the list is empty.
 */
#include "wordproc/context/document_context.h"

#include "docx/sections/section_mark.h"
#include "docx/sections/section_properties.h"

namespace kz {

std::vector<IPageSetup*> IContexteDocument::CollectSections() {
  const CVerrouDocument lock(this);
  const IStoryDocx* story = piGetModele();
  if (!story || !story->Content()) return {};
  const auto sections = SectionsOf(*story->Content());
  return {sections.begin(), sections.end()};
}

}  // namespace kz
