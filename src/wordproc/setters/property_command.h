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

// The setter and the value of a write.
template <auto kWrite>
struct WriteOf;
template <class S, class A, Ref<IAnnulation> (S::*kWrite)(A)>
struct WriteOf<kWrite> {
  using Setter = S;
  using Value = std::remove_cvref_t<A>;
};

// Every kind of property command: a write and its value. It keeps the setter's place and not the setter, so a redo
// finds the elements that earlier redos have made anew, and the history holds no live range. The write is part of its
// type, since a long edit makes thousands of commands.
template <auto kWrite>
class SetterCommand final : public CCommandePropriete {
 public:
  using Setter = typename WriteOf<kWrite>::Setter;
  using Value = typename WriteOf<kWrite>::Value;

  SetterCommand(SetterLocator<Setter> locate, Value value) : locate_(std::move(locate)), value_(std::move(value)) {}

 private:
  Ref<IAnnulation> vpiApplique() override { return (locate_().get()->*kWrite)(value_); }

  const SetterLocator<Setter> locate_;
  const Value value_;
};

// Makes a write of a setter a step of its document's history. False when that changed nothing.
//
//   ChangeProperty<&CModificateurFormat::vpiSetRetraitGauche>(*layout, 12500);
template <auto kWrite>
bool ChangeProperty(const typename WriteOf<kWrite>::Setter& setter, typename WriteOf<kWrite>::Value value) {
  IContexteDocument* document = setter.document();
  const CVerrouDocument lock(document);
  SetterLocator<typename WriteOf<kWrite>::Setter> locate = setter.Locator();
  return locate && document->History().Run<SetterCommand<kWrite>>(std::move(locate), std::move(value));
}

}  // namespace kz
