#pragma once

#include <span>
#include <vector>

#include "foundation/text/string.h"
#include "wordproc/context/document_context.h"
#include "wordproc/history/command.h"
#include "wordproc/text/pieces.h"

namespace kz {

class InsertionPoint;

// Replaces stretches by a text, and tells by how much the story grew.
class ReplacementCommand : public RecordingCommand {
 public:
  // Once executed.
  virtual int Shift() const = 0;
};

// Replaces a stretch by a text, whose control characters become tabs, breaks and paragraphs. A covered mark joins two
// paragraphs; the story's last mark and a label stay. Letters typed one after another merge, and so do digits.
class CCommandeRemplacement final : public ReplacementCommand {
 public:
  CCommandeRemplacement(IContexteDocument& document, const CXChaine& text, TextSpan span);

  MergeCategory vnCategorieFusion() const override { return MergeCategory::kTyping; }
  bool vbFusionne(CCommande& newer) override;
  void vFinFusion() override { may_merge_ = false; }

  // Once executed: where the text lies, and by how much the story grew.
  TextSpan Inserted() const { return inserted_; }
  int Shift() const override { return shift_; }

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

// Replaces stretches that lie in one text by a text without control characters, in one pass: a long run is copied once
// for all of them, and not once for each. The stretches are in order and apart, and count the positions as they are
// before the first is replaced.
class TextReplacements final : public ReplacementCommand {
 public:
  TextReplacements(IContexteDocument& document, const CXChaine& text, std::vector<TextSpan> spans)
      : document_(document), text_(text), spans_(std::move(spans)) {}

  int Shift() const override { return shift_; }

 private:
  bool Apply(CGroupeAnnulation& undo) override;

  IContexteDocument& document_;
  const CXChaine text_;
  const std::vector<TextSpan> spans_;
  int shift_ = 0;
};

// The command for the first of the stretches, which count the positions as they are before any is replaced, but for
// `shift`. It also takes those that TextReplacements can take along with it, and tells how many it took.
Ref<ReplacementCommand> NextReplacement(IContexteDocument& document, const CXChaine& text,
                                        std::span<const TextSpan> spans, int shift, size_t& taken);

}  // namespace kz
