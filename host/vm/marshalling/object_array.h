#pragma once

#include <cstdint>
#include <vector>

#include "component/object/vm_context.h"

namespace kz::host {

// The VM's array. It refuses an index outside it, and an element of another type than the one declared.
class ObjectArray final : public ITableauVM {
 public:
  ObjectArray() = default;
  ObjectArray(TypeHandle element_type, std::vector<Ref<IValeurObjetVM>> elements)
      : element_type_(element_type), elements_(std::move(elements)) {}

  bool Declare(TypeHandle element_type, int dimensions, int32_t count, CXError* error) override;
  bool Store(IValeurObjetVM& element, int32_t index, CXError* error) override;
  TypeHandle ElementType() const override { return element_type_; }
  int32_t Count() const override { return static_cast<int32_t>(elements_.size()); }
  IValeurObjetVM* At(int32_t index) const override { return Contains(index) ? elements_[index].get() : nullptr; }

 private:
  bool Contains(int32_t index) const { return index >= 0 && index < Count(); }

  TypeHandle element_type_ = nullptr;
  std::vector<Ref<IValeurObjetVM>> elements_;
};

}  // namespace kz::host
