#include "component/object/vm_context.h"

namespace kz {

Ref<ITableauVM> CreateArray(const CallContext* context, TypeHandle element_type, int32_t count, CXError* error) {
  if (!context || !context->vm || !element_type) return nullptr;
  const int dimensions = count > 0 ? 1 : 0;
  Ref<ITableauVM> array = context->vm->CreateArray(dimensions);
  return array && array->Declare(element_type, dimensions, count, error) ? array : nullptr;
}

}  // namespace kz
