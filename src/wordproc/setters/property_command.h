#pragma once

#include <type_traits>
#include <utility>

#include "wordproc/history/history.h"
#include "wordproc/setters/element_setter.h"

namespace kz {

// A command that is one write of a setter.
class CCommandePropriete : public RecordingCommand {
 protected:
  // Answers the record that undoes the write, or null when it changed nothing.
  virtual Ref<IAnnulation> vpiApplique() = 0;

 private:
  bool Apply(CGroupeAnnulation& undo) final {
    undo.Ajoute(vpiApplique());
    return !undo.empty();
  }
};

// Every kind of property command: a write and its value. It keeps the setter's place and not the setter, so a redo
// finds the elements that earlier redos have made anew, and the history holds no live range.
template <class Setter, class Argument>
class SetterCommand final : public CCommandePropriete {
 public:
  using Write = Ref<IAnnulation> (Setter::*)(Argument);
  using Value = std::remove_cvref_t<Argument>;

  SetterCommand(SetterLocator<Setter> locate, Write write, Value value)
      : locate_(std::move(locate)), write_(write), value_(std::move(value)) {}

 private:
  Ref<IAnnulation> vpiApplique() override { return (locate_().get()->*write_)(value_); }

  const SetterLocator<Setter> locate_;
  const Write write_;
  const Value value_;
};

// Makes a write of a setter a step of its document's history. False when that changed nothing.
//
//   ChangeProperty(*layout, &CModificateurFormat::vpiSetRetraitGauche, 12500);
template <class Setter, class Argument>
bool ChangeProperty(const std::type_identity_t<Setter>& setter, Ref<IAnnulation> (Setter::*write)(Argument),
                    std::remove_cvref_t<Argument> value) {
  IContexteDocument* document = setter.document();
  const CVerrouDocument lock(document);
  SetterLocator<Setter> locate = setter.Locator();
  return locate && document->History().Run<SetterCommand<Setter, Argument>>(std::move(locate), write, std::move(value));
}

}  // namespace kz
