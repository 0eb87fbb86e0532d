#pragma once

#include <cstdint>

#include "foundation/archive/parameter_block.h"
#include "foundation/core/ref.h"
#include "foundation/text/text_view.h"

// A variable of the running program as the source of a cube. The members of its elements are read through
// CObjetHoteLie.

namespace kz {

class CXError;

enum class CursorAnswer { kElement = 0, kEnd = 1, kAbsent = 2 };

class ICurseurSource : public virtual Counted {
 public:
  virtual CursorAnswer First(Ref<Counted>& element, const CXBlocParametres& call, CXError* error) = 0;
  virtual CursorAnswer Next(Ref<Counted>& element, const CXBlocParametres& call, CXError* error) = 0;
};

class ICollectionSource : public virtual Counted {
 public:
  virtual int32_t Count(const CXBlocParametres& call, CXError* error) = 0;
  // The index is 0-based. Null when the element is absent.
  virtual Ref<Counted> ElementAt(int32_t index, const CXBlocParametres& call, CXError* error) = 0;
};

// A variable overrides the ways in which it can be walked. They are tried in this order.
class IObjetSource : public virtual Counted {
 public:
  virtual Ref<ICurseurSource> Cursor() { return nullptr; }
  virtual Ref<ICurseurSource> Enumerator() { return nullptr; }
  virtual Ref<ICurseurSource> SecondEnumerator() { return nullptr; }
  virtual Ref<ICollectionSource> Collection() { return nullptr; }
  virtual Ref<ICollectionSource> SecondCollection() { return nullptr; }
};

class IContexteSourceVM {
 public:
  // Null when the program has no variable of that name.
  virtual Ref<IObjetSource> FindVariable(TextView name) = 0;
  // The VM that the calls to a source carry.
  virtual IContexteProprieteVM* Vm() = 0;

 protected:
  ~IContexteSourceVM() = default;
};

}  // namespace kz
