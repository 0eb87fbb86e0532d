#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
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
//
// Links that are added are sorted in when the order is next needed, so that adding many costs one sort.
class GanttLinks {
 public:
  int32_t size() const { return static_cast<int32_t>(links_.size()); }
  CDonneesLienGantt* At(int32_t index) const;
  std::span<const Ref<CDonneesLienGantt>> All() const;

  void Insert(Ref<CDonneesLienGantt> link);
  // The position of that very link, or -1.
  int32_t PositionOf(const CDonneesLienGantt& link) const;
  bool Contains(TextView first, TextView second) const;
  // The position of the link with exactly these ids, or -1.
  int32_t Find(TextView first, TextView second) const;
  // The links that lead to the task, in their order.
  std::span<const Ref<CDonneesLienGantt>> LeadingTo(TextView second) const;
  void Remove(int32_t index);
  // Removes the links that lead to the task, and answers how many there were.
  int32_t RemoveLeadingTo(TextView second);
  void Clear();
  // Restores the order after ids changed in place.
  void Sort();

 private:
  using Key = std::pair<std::u16string, std::u16string>;
  struct KeyHash {
    size_t operator()(const Key& key) const noexcept;
  };

  static Key KeyOf(const CDonneesLienGantt& link) {
    return {std::u16string(link.first.view()), std::u16string(link.second.view())};
  }
  void Forget(const CDonneesLienGantt& link);
  void SortAdded() const;

  mutable std::vector<Ref<CDonneesLienGantt>> links_;
  // The links before this position are in order; those after it were added since.
  mutable size_t sorted_ = 0;
  // How many links have each pair of ids.
  std::unordered_map<Key, int32_t, KeyHash> counts_;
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
