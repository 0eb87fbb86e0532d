/*
 * Runs the document's commands and keeps them on an undo and a redo stack, together with the
 * modified flag. A new command is run first, then added to the open group, merged into the last
 * entry or pushed as an entry of its own. Undo and redo move one entry between the stacks, closing
 * any open group beforehand. The public methods take the document's lock; the private helpers rely
 * on their caller holding it.
 */
#include "wordproc/history/history.h"

namespace kz {

bool CHistoriqueCommandes::ExecuteEtEnregistre(Ref<CCommande> command) {
  const CVerrouDocument lock(document_);
  // Changes made by the layout itself skip the interruption, the recording, the modified flag and
  // the notification.
  if (author_ == Author::kLayout) return command->vbExecute();

  InterruptLayout();
  const bool changed = command->vbExecute();
  document_.Paragraphs().NoteChange();
  if (!changed) return false;

  const bool recorded = recording_ && author_ == Author::kUser;
  CCommandeGroupe* group = recorded ? OpenGroup() : nullptr;
  if (group) {
    group->members_.push_back(std::move(command));
  } else if (recorded) {
    Record(std::move(command));
  }
  modified_ = true;
  // Inside a group the notification waits until CloseGroup, so a long group causes one and not one
  // per command.
  if (!group) _Notifie();
  return true;
}

void CHistoriqueCommandes::Record(Ref<CCommande> command) {
  redo_.clear();
  if (!undo_.empty()) {
    CCommande& last = *undo_.back().command;
    // A merged command gets no entry of its own; the older entry keeps the modified state from
    // before its first change.
    if (last.vnCategorieFusion() == command->vnCategorieFusion() && last.vbFusionne(*command)) return;
    last.vFinFusion();
  }
  undo_.push_back({std::move(command), modified_});
}

void CHistoriqueCommandes::Annule() {
  const CVerrouDocument lock(document_);
  if (const Ref<CCommande> command = Step(undo_, redo_)) {
    command->vAnnule();
    // Records name elements, not positions: after a change that was not recorded, they may act anywhere.
    document_.Paragraphs().Reset();
    _Notifie();
  }
}

void CHistoriqueCommandes::Refait() {
  const CVerrouDocument lock(document_);
  if (const Ref<CCommande> command = Step(redo_, undo_)) {
    command->vRefait();
    document_.Paragraphs().NoteChange();
    _Notifie();
  }
}

Ref<CCommande> CHistoriqueCommandes::Step(Stack& from, Stack& to) {
  CloseGroup();
  if (from.empty()) return nullptr;
  InterruptLayout();
  to.push_back(std::move(from.back()));
  from.pop_back();
  // An entry holds the flag for the other side of its change. After a first edit of an unmodified
  // document the entry holds false and modified_ is true; undoing swaps them, and redoing swaps
  // them back.
  std::swap(to.back().bModifie, modified_);
  return to.back().command;
}

int CHistoriqueCommandes::UndoCount() const {
  const CVerrouDocument lock(document_);
  return static_cast<int>(undo_.size());
}

int CHistoriqueCommandes::RedoCount() const {
  const CVerrouDocument lock(document_);
  return static_cast<int>(redo_.size());
}

void CHistoriqueCommandes::DebutGroupe() {
  const CVerrouDocument lock(document_);
  if (CCommandeGroupe* group = OpenGroup()) {
    ++group->depth_;
  } else {
    undo_.push_back({MakeRef<CCommandeGroupe>(document_.Paragraphs()), modified_});
  }
}

void CHistoriqueCommandes::FinGroupe() {
  const CVerrouDocument lock(document_);
  if (CCommandeGroupe* group = OpenGroup(); group && group->depth_ > 1) {
    --group->depth_;
  } else {
    CloseGroup();
  }
}

// Only the newest undo entry can be an open group; a depth of 0 marks a group as closed.
CCommandeGroupe* CHistoriqueCommandes::OpenGroup() const {
  CCommandeGroupe* group = undo_.empty() ? nullptr : undo_.back().command->vpclGetGroupe();
  return group && group->depth_ > 0 ? group : nullptr;
}

void CHistoriqueCommandes::CloseGroup() {
  CCommandeGroupe* group = OpenGroup();
  if (!group) return;
  // An empty group leaves no undo entry and keeps the redo stack.
  if (group->members_.empty()) return undo_.pop_back();
  group->depth_ = 0;
  redo_.clear();
  _Notifie();
}

void CHistoriqueCommandes::FinFusion() {
  const CVerrouDocument lock(document_);
  if (!undo_.empty()) undo_.back().command->vFinFusion();
}

void CHistoriqueCommandes::Vide(bool notify) {
  const CVerrouDocument lock(document_);
  undo_ = Stack();
  redo_ = Stack();
  modified_ = false;
  if (notify) _Notifie();
}

void CHistoriqueCommandes::MarqueEnregistre() {
  const CVerrouDocument lock(document_);
  modified_ = false;
  for (Stack* stack : {&undo_, &redo_}) {
    // The current state is now the saved one, so a step away from it in either direction must make
    // the document modified.
    for (CEntreeHistorique& entry : *stack) entry.bModifie = true;
  }
}

bool CHistoriqueCommandes::bModifie() const {
  const CVerrouDocument lock(document_);
  return modified_;
}

void CHistoriqueCommandes::SetRecording(bool recording) {
  const CVerrouDocument lock(document_);
  recording_ = recording;
}

void CHistoriqueCommandes::InterruptLayout() {
  if (ILayoutEngine* layout = document_.ExistingLayout()) layout->InterruptForChange();
}

void CHistoriqueCommandes::_Notifie() {
  document_.pclGetObservateurs().state.Notifie();
  if (ILayoutEngine* layout = author_ == Author::kUser ? document_.Layout() : nullptr) {
    layout->vDemandeMiseEnPage(nullptr);
  }
}

}  // namespace kz
