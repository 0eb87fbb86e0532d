#pragma once

#include <memory>

#include "docx/text/paragraph.h"
#include "docx/tree/story.h"
#include "foundation/undo/undo_record.h"

namespace kz {

// The edits of the paragraphs of one story. A small value, good while the story exists. Each edit answers its undo
// record, or null when it changed nothing.
class COperationsParagraphes {
 public:
  explicit COperationsParagraphes(IStoryDocx& story) : story_(&story) {}

  int vnGetCode() const { return 4; }

  // A new empty paragraph with a copy of that one's properties; a section break moves to the new one. Without a
  // paragraph, nothing.
  Ref<IAnnulation> pclInsereParagrapheApres(IParagrapheDocx* paragraph, IParagrapheDocx** new_paragraph = nullptr);
  // A new empty paragraph at the end of the story.
  Ref<IAnnulation> AppendParagraph(IParagrapheDocx** new_paragraph = nullptr);
  // Joins the next paragraph, whatever lies between the two, unless it is the last child of its parent. It may be one
  // that visitors do not see: to join a given paragraph, use the builder's pclAjouteParagraphe.
  Ref<IAnnulation> pclFusionneAvecSuivant(IParagrapheDocx& paragraph);
  // Inserts after the target a copy of a paragraph of any document, without its section break and with new ids for its
  // drawings. A section break of the target moves to the copy, which thus stays in the same section. `target_index`
  // receives the target's index in its parent.
  Ref<IAnnulation> pclInsereCopieParagraphe(IParagrapheDocx& target, IParagrapheDocx& source,
                                            IParagrapheDocx** new_paragraph = nullptr, int* target_index = nullptr);

  // Gives a document that has no numbering a copy of another's numbering part.
  static Ref<IAnnulation> pclCopieNumerotation(PackageDocx& document, const CPartieDocx& numbering);
  // Adds a copy of an element of any document: a numbering definition at its place, and anything else at the end. A
  // relationship brings its target, and takes a free id when its own is taken.
  static Ref<IAnnulation> pclAjouteCopieElement(CTableauEnfantsDocx& children, const CElementDocx& element);

 private:
  IStoryDocx* story_;
};

// A copy of a paragraph without its section break, made for the parent of the target, which does not hold it yet. Null
// when the target has no parent.
std::unique_ptr<CElementDocxP> pclCloneParagraphe(IParagrapheDocx& source, IParagrapheDocx& target,
                                                  CNoeudDocx** parent = nullptr);

}  // namespace kz
