#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "component/object/object_base.h"
#include "scheduling/api/gantt_model.h"

namespace kz {

// One link between two tasks, named by their ids. A model and the LienGantt values that show it share it.
class CDonneesLienGantt final : public Counted {
 public:
  CDonneesLienGantt() = default;
  CDonneesLienGantt(CXChaine first, CXChaine second, int32_t kind)
      : first(std::move(first)), second(std::move(second)), kind(kind) {}

  // Takes the other's ids and kind.
  void Copie(const CDonneesLienGantt& source) {
    first = source.first;
    second = source.second;
    kind = source.kind;
  }

  CXChaine first;   // The predecessor.
  CXChaine second;  // The task that the link constrains.
  int32_t kind = 0;
};

// The links of a model, sorted by the second id and then by the first, each compared unit by unit. A link that equals
// a stored one goes after it.
class GanttLinks {
 public:
  int32_t size() const { return static_cast<int32_t>(links_.size()); }
  CDonneesLienGantt* At(int32_t index) const;
  std::span<const Ref<CDonneesLienGantt>> All() const { return links_; }

  // Answers the position.
  int32_t Insert(Ref<CDonneesLienGantt> link);
  // The position of the link with exactly these ids, or -1.
  int32_t Find(TextView first, TextView second) const;
  // The links that lead to the task, in their order.
  std::span<const Ref<CDonneesLienGantt>> LeadingTo(TextView second) const;
  void Remove(int32_t index) { links_.erase(links_.begin() + index); }
  // Removes the links that lead to the task, and answers how many there were.
  int32_t RemoveLeadingTo(TextView second);
  void Clear() { links_ = {}; }
  // Restores the order after ids changed in place.
  void Sort();

 private:
  std::vector<Ref<CDonneesLienGantt>> links_;
};

// The VM type LienGantt: a link of a model, whose every change the model sorts in, or a free one.
class CLienGantt final : public VmObject<CLienGantt, ghTypeLienGantt>, public ILienGantt {
 public:
  // A free link with empty ids, of kind 0.
  CLienGantt();
  // A view of a model's link.
  CLienGantt(Ref<CDonneesLienGantt> link, Ref<IModeleGantt> model);
  static Ref<CLienGantt> pclNouveau() { return MakeRef<CLienGantt>(); }

  ILienGantt* piLienGantt() override { return this; }
  CDonneesLienGantt& Donnees() override { return *link_; }

  // The language's assignment and copy take the other's ids and kind, and keep this link's record.
  void CopieValeurVM(const CLienGantt& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CLienGantt::CopieValeurVM>(call, error, source);
  }
  // Empties both ids and sets kind 0, untold.
  void Reinitialise();

  const char16_t* pszGetPremiereTache() const { return link_->first.c_str(); }
  void SetPremiereTache(const CXChaine& id);
  const char16_t* pszGetSecondeTache() const { return link_->second.c_str(); }
  void SetSecondeTache(const CXChaine& id);
  int32_t nGetType() const { return link_->kind; }
  // A kind outside 0 to 3 is ignored.
  void SetType(int32_t kind);

 private:
  // `notify` tells the model's listeners too.
  void Changed(bool notify);

  Ref<CDonneesLienGantt> link_;
  Ref<IModeleGantt> model_;
};

}  // namespace kz
