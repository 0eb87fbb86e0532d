#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "component/descriptor/function_descriptor.h"
#include "component/object/any_text.h"
#include "component/object/control.h"
#include "component/object/vm_context.h"
#include "foundation/text/text_record.h"
#include "host/vm/marshalling/value.h"

// Between values and the forms in which the library takes and gives them.

namespace kz::host {

// How well a value suits a parameter, from worst to best.
enum class Fit { kNone, kConverted, kWidened, kExact };

// `object_type` is the type that an object parameter asks for, or null for any.
Fit FitOf(const Value& value, uint32_t type_code, TypeHandle object_type);

// The arguments of one call, laid out for a signature that they fit. The values must outlive it.
class Arguments {
 public:
  Arguments(std::span<const Value> values, std::span<const uint32_t> type_codes);
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;

  ArgumentArray array() const { return addresses_.data(); }

 private:
  struct Slot {
    // What the payload of a text points into.
    CXChaine text;
    CXChaineAnsi bytes;
    std::variant<int32_t, double, CXDateHeure, const char16_t*, CXChaine, AnyText, CXValeur, IControleHote*,
                 CXFicheTextes*, ITableauVM*, CXObjetBase*>
        payload;
  };

  static void Fill(Slot& slot, const Value& value, uint32_t type_code);

  std::vector<Slot> slots_;
  std::vector<const void*> addresses_;
};

// The result at `address`. It takes over the reference that an object, an array or a record brings.
Value TakeResult(const void* address, uint32_t type_code);

}  // namespace kz::host
