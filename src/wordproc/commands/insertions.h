#pragma once

#include "docx/pictures/element_attributes.h"
#include "foundation/text/string.h"
#include "wordproc/context/document_context.h"
#include "wordproc/history/command.h"
#include "wordproc/text/element_anchor.h"

namespace kz {

// Breaks a paragraph at a position. The second half gets a copy of the properties, and the section break.
class CCommandeSautParagraphe final : public RecordingCommand {
 public:
  CCommandeSautParagraphe(IContexteDocument& document, int position) : document_(document), position_(position) {}

  // Once executed: the position of the new mark.
  int MarkPosition() const { return mark_position_; }

 private:
  bool Apply(CGroupeAnnulation& undo) override;

  IContexteDocument& document_;
  const int position_;
  int mark_position_ = 0;
};

// Inserts a picture with the size, offsets, wrapping and image that the model has now.
class CCommandeInsertionElement final : public RecordingCommand {
 public:
  CCommandeInsertionElement(IContexteDocument& document, const IPlacementImageDocx& model, int position);

 private:
  bool Apply(CGroupeAnnulation& undo) override;

  IContexteDocument& document_;
  const Ref<CAttributsElement> picture_ = MakeRef<CAttributsElement>();
  const int position_;
};

// Puts a text, as it is, in a new run: before the run of an element, or at the end of a simple field. It can first add
// the separate mark of a field whose end mark is the anchor.
class CCommandeInsertionTexte final : public RecordingCommand {
 public:
  CCommandeInsertionTexte(IContexteDocument& document, CElementDocx& anchor, CXChaine text, bool add_separate_mark);

 private:
  bool Apply(CGroupeAnnulation& undo) override;

  IContexteDocument& document_;
  ElementAnchor anchor_;
  const CXChaine text_;
  const bool add_separate_mark_;
};

}  // namespace kz
