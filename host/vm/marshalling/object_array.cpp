/*
 * Sets the array's element type and size, then stores elements, raising kInvalidValue for whatever
 * it refuses.
 */
#include "host/vm/marshalling/object_array.h"

#include "foundation/errors/error.h"

namespace kz::host {

bool ObjectArray::Declare(TypeHandle element_type, int, int32_t count, CXError* error) {
  if (!element_type || count < 0) return RaiseError(error, ErrorId::kInvalidValue, count);
  element_type_ = element_type;
  // Whatever the array held before is released, and each new place starts out null.
  elements_.assign(count, nullptr);
  return true;
}

bool ObjectArray::Store(IValeurObjetVM& element, int32_t index, CXError* error) {
  if (!Contains(index) || element.hTypeVM() != element_type_) return RaiseError(error, ErrorId::kInvalidValue, index);
  elements_[index] = &element;
  return true;
}

}  // namespace kz::host
