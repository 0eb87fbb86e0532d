#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/core/ref.h"

namespace kz {

// Puts back what one change replaced. An operation that changed nothing answers a null record.
class IAnnulation : public virtual Counted {
 public:
  static constexpr int kUndoRecordType = 1;

  virtual int vnGetType() const { return kUndoRecordType; }
  virtual void Annule() = 0;
};

// The records of a change made of several steps, in the order made. It undoes them last to first, and keeps them. A
// plain value, for an owner that is no record itself, such as a command.
class UndoSteps {
 public:
  // A null record is ignored.
  void Ajoute(Ref<IAnnulation> record);
  // Takes the other's records after its own.
  void Append(UndoSteps other);
  void Annule() const;

  bool empty() const { return !first_.front(); }

 private:
  void Push(Ref<IAnnulation> record);

  // Most changes are made of a step or two, and need no block for their records: the first ones stand here, and only
  // those after them go to a vector.
  std::array<Ref<IAnnulation>, 2> first_;
  std::unique_ptr<std::vector<Ref<IAnnulation>>> rest_;
};

// A record of those steps.
class CGroupeAnnulation final : public IAnnulation {
 public:
  // A null record is ignored.
  void Ajoute(Ref<IAnnulation> record) { steps_.Ajoute(std::move(record)); }
  void Annule() override { steps_.Annule(); }

  bool empty() const { return steps_.empty(); }
  // This group, or null when no step changed anything.
  Ref<IAnnulation> OrNull() { return empty() ? nullptr : this; }
  // Gives its records to an owner that keeps no group.
  UndoSteps TakeSteps() { return std::exchange(steps_, {}); }

 private:
  friend class UndoSteps;

  UndoSteps steps_;
};

// Gives an old value back to a setter, at most once. The target is not counted: whoever keeps the record drops it
// before the target goes.
template <class Target, class Argument>
class CRestaurationValeur final : public IAnnulation {
 public:
  using Setter = void (Target::*)(Argument);
  using Value = std::remove_cvref_t<Argument>;

  CRestaurationValeur(Target& target, Setter setter, Value old_value)
      : target_(&target), setter_(setter), old_value_(std::move(old_value)) {}

  void Annule() override {
    if (Target* target = std::exchange(target_, nullptr)) (target->*setter_)(old_value_);
  }

 private:
  Target* target_;
  Setter setter_;
  Value old_value_;
};

template <class Target, class Argument>
Ref<IAnnulation> RestoreValue(std::type_identity_t<Target>& target, void (Target::*setter)(Argument),
                              std::remove_cvref_t<Argument> old_value) {
  return MakeRef<CRestaurationValeur<Target, Argument>>(target, setter, std::move(old_value));
}

// A record that runs a function, at most once. What the function captures lives as long as the record, so it can own
// what the change took out.
template <class Function>
Ref<IAnnulation> UndoWith(Function undo) {
  class Record final : public IAnnulation {
   public:
    explicit Record(Function function) : undo_(std::move(function)) {}
    void Annule() override {
      if (!std::exchange(done_, true)) undo_();
    }

   private:
    Function undo_;
    bool done_ = false;
  };
  return MakeRef<Record>(std::move(undo));
}

}  // namespace kz
