#pragma once

#include <utility>
#include <vector>

#include "wordproc/context/document_context.h"
#include "wordproc/history/command.h"

namespace kz {

struct CEntreeHistorique {
  Ref<CCommande> command;
  // What the modified flag becomes when the entry next moves between the stacks.
  bool bModifie = true;
};

// The steps of one document that can be undone and redone, and whether it differs from what was saved. After a change
// it tells the state listeners and asks for a layout. Every operation takes the document's lock.
class CHistoriqueCommandes {
 public:
  explicit CHistoriqueCommandes(IContexteDocument& document) : document_(document) {}

  // Executes the command, then records it: in the open group, merged into the last step, or as a step. False when it
  // changed nothing.
  bool ExecuteEtEnregistre(Ref<CCommande> command);
  template <class Command, class... Arguments>
  bool Run(Arguments&&... arguments) {
    return ExecuteEtEnregistre(MakeRef<Command>(std::forward<Arguments>(arguments)...));
  }

  // Both first close an open group.
  void Annule();
  void Refait();
  // An open group counts as a step.
  int UndoCount() const;
  int RedoCount() const;

  // Groups nest. One that stays empty leaves no step.
  void DebutGroupe();
  void FinGroupe();
  // The last step takes no more commands in.
  void FinFusion();

  // Forgets every step, and that the document was modified.
  void Vide(bool notify);
  // The document has just been saved.
  void MarqueEnregistre();
  bool bModifie() const;
  void SetRecording(bool recording);

  // Makes one step of the commands that run while it lasts, and holds the lock meanwhile.
  class Group {
   public:
    explicit Group(CHistoriqueCommandes& history) : lock_(history.document_), history_(history) {
      history_.DebutGroupe();
    }
    ~Group() { history_.FinGroupe(); }

   private:
    const CVerrouDocument lock_;
    CHistoriqueCommandes& history_;
  };

  // Who runs the commands.
  enum class Author {
    kUser,
    // They are not recorded, and ask for no layout.
    kLoad,
    // The same for a header or footer, from within a pass: they also leave the pass, the modified flag and the state
    // listeners alone.
    kLayout,
  };

  // Attributes commands to another author than the user while it lasts, and holds the lock meanwhile.
  class Suspension {
   public:
    Suspension(CHistoriqueCommandes& history, Author author)
        : lock_(history.document_), history_(history), former_(std::exchange(history.author_, author)) {}
    ~Suspension() { history_.author_ = former_; }

   private:
    const CVerrouDocument lock_;
    CHistoriqueCommandes& history_;
    const Author former_;
  };

 private:
  using Stack = std::vector<CEntreeHistorique>;

  void Record(Ref<CCommande> command);
  // Moves the last entry to the other stack, and answers its command; null when there is none.
  Ref<CCommande> Step(Stack& from, Stack& to);
  CCommandeGroupe* OpenGroup() const;
  void CloseGroup();
  void InterruptLayout();
  void _Notifie();

  IContexteDocument& document_;
  Stack undo_;
  Stack redo_;
  Author author_ = Author::kUser;
  bool recording_ = true;
  bool modified_ = false;
};

}  // namespace kz
