#pragma once

#include "foundation/text/string.h"
#include "wordproc/context/document_context.h"
#include "wordproc/history/command.h"
#include "wordproc/text/pieces.h"

namespace kz {

class InsertionPoint;

// Replaces a stretch by a text, whose control characters become tabs, breaks and paragraphs. A covered mark joins two
// paragraphs; the story's last mark and a label stay. Letters typed one after another merge, and so do digits.
class CCommandeRemplacement final : public RecordingCommand {
 public:
  CCommandeRemplacement(IContexteDocument& document, const CXChaine& text, TextSpan span);

  MergeCategory vnCategorieFusion() const override { return MergeCategory::kTyping; }
  bool vbFusionne(CCommande& newer) override;
  void vFinFusion() override { may_merge_ = false; }

  // Once executed: where the text lies, and by how much the story grew.
  TextSpan Inserted() const { return inserted_; }
  int Shift() const { return shift_; }

 private:
  bool Apply(CGroupeAnnulation& undo) override;
  bool Insert(CGroupeAnnulation& undo);
  // False when it changed nothing: the stretch held only what stays.
  bool Replace(const CTableauMorceaux& pieces, CGroupeAnnulation& undo);
  void Write(InsertionPoint& point);

  IContexteDocument& document_;
  CXChaine text_;
  const TextSpan span_;
  TextSpan inserted_;
  int shift_ = 0;
  bool may_merge_ = true;
};

}  // namespace kz
