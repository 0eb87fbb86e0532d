#pragma once

#include <vector>

#include "foundation/core/ref.h"
#include "foundation/undo/undo_record.h"

namespace kz {

class CCommandeGroupe;
class ParagraphIndex;

// Only commands of one category are offered to each other for merging.
enum class MergeCategory { kNone = 0, kPictureDrag = 1, kTyping = 2 };

// One undoable change. The history runs it under the document's lock, with the layout interrupted.
//
// A command that adds or removes positions must say so with AdjustPositions. It must keep no pointer into the tree for
// a redo: it keeps positions, or an ElementAnchor.
class CCommande : public virtual Counted {
 public:
  int vnGetType() const { return 2; }
  // False when nothing happened.
  virtual bool vbExecute() = 0;
  virtual void vAnnule() = 0;
  virtual void vRefait() { vbExecute(); }
  virtual CCommandeGroupe* vpclGetGroupe() { return nullptr; }
  virtual MergeCategory vnCategorieFusion() const { return MergeCategory::kNone; }
  // Takes over the change of a newer command, which has been executed, and answers whether it did.
  virtual bool vbFusionne(CCommande& /*newer*/) { return false; }
  // From now on it takes over nothing.
  virtual void vFinFusion() {}
};

// A command that is undone by the records of its steps, and redone by making the steps again.
class RecordingCommand : public CCommande {
 public:
  bool vbExecute() final;
  void vAnnule() final;

 protected:
  // Makes the change, adding each step's record. When it answers false or throws, those steps are undone.
  virtual bool Apply(CGroupeAnnulation& undo) = 0;
  // For vbFusionne.
  void TakeRecordsOf(RecordingCommand& newer);

 private:
  // Held here rather than in a group of their own: a long edit makes thousands of commands.
  UndoSteps steps_;
};

// The commands that ran while a group was open.
class CCommandeGroupe final : public CCommande {
 public:
  // The index hears of each member's change, so that the next member finds no stale cache.
  explicit CCommandeGroupe(ParagraphIndex& index) : index_(index) {}

  bool vbExecute() override { return false; }
  void vAnnule() override;
  void vRefait() override;
  CCommandeGroupe* vpclGetGroupe() override { return this; }

 private:
  friend class CHistoriqueCommandes;

  ParagraphIndex& index_;
  std::vector<Ref<CCommande>> members_;
  int depth_ = 1;
};

}  // namespace kz
