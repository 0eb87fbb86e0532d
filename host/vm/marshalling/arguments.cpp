/*
 * Translates between host values and the raw memory that a library call reads and writes. FitOf
 * rates one value against one parameter's type code, so overloads can be compared before anything
 * is laid out. Arguments then fills one slot per value and collects the addresses of the payloads,
 * relying on FitOf having accepted them. TakeResult goes the other way and reads an answer
 * according to its type code.
 */
#include "host/vm/marshalling/arguments.h"

#include "component/descriptor/type_codes.h"

namespace kz::host {
namespace {

using code::Passing;

bool IsText(const Value& value) {
  std::u16string_view text;
  return value.nGetTexteUnicode(text) == kValueOk;
}

// Tries the conversion on a copy, so the value itself keeps its type. An empty value is refused
// whatever the conversion would say.
Fit FitByConversion(const Value& value, ValueType type) {
  if (value.type() == type) return Fit::kExact;
  CXValeur converted = value;
  return value.IsEmpty() || IsValueFailure(converted.nConvertit(type)) ? Fit::kNone : Fit::kConverted;
}

// No text becomes a number, and no real an integer: that would hide a mistake.
Fit FitAsNumber(const Value& value, ValueType type) {
  if (value.type() == type) return Fit::kExact;
  // A boolean counts as an integer here: true given to an integer parameter rates kWidened if it
  // converts, below the kExact of a boolean parameter.
  const bool is_integer = value.bEstNumerique() || value.type() == ValueType::kBoolean;
  return is_integer && FitByConversion(value, type) != Fit::kNone ? Fit::kWidened : Fit::kNone;
}

// An empty value stands for a null pointer. It rates only kConverted, so a real object is always
// the better fit.
template <class Interface>
Fit FitAsPointer(const Value& value) {
  if (value.ObjectAs<Interface>()) return Fit::kExact;
  return value.IsEmpty() ? Fit::kConverted : Fit::kNone;
}

// The address is that of a pointer, not of the object, hence the extra indirection.
template <class Interface>
Value Adopt(const void* address) {
  return Ref<Interface>::Adopt(*static_cast<Interface* const*>(address));
}

}  // namespace

Fit FitOf(const Value& value, uint32_t type_code, TypeHandle object_type) {
  switch (code::PassingOf(type_code)) {
    case Passing::kBoolean: return FitAsNumber(value, ValueType::kBoolean);
    case Passing::kInteger: return FitAsNumber(value, ValueType::kInt32);
    case Passing::kReal: return FitAsNumber(value, ValueType::kReal);
    // Numbers are turned away before the conversion is tried, so an integer never fits a date
    // parameter.
    case Passing::kDate: return value.bEstNumerique() ? Fit::kNone : FitByConversion(value, ValueType::kDateTime);
    case Passing::kText:
    case Passing::kString: return IsText(value) ? Fit::kExact : FitByConversion(value, ValueType::kText);
    case Passing::kAnyText:
      return IsText(value) || value.type() == ValueType::kAnsiText || value.type() == ValueType::kBuffer ? Fit::kExact
                                                                                                         : Fit::kNone;
    // Takes any value, even an empty one, but stays below kExact so that an overload with the
    // precise type wins.
    case Passing::kValue: return Fit::kWidened;
    case Passing::kControl: return value.ObjectAs<IControleHote>() ? Fit::kExact : Fit::kNone;
    case Passing::kRecord: return FitAsPointer<CXFicheTextes>(value);
    case Passing::kArray: return FitAsPointer<ITableauVM>(value);
    case Passing::kObject: {
      // The handles must be equal when a type is asked for. An empty value skips this test and
      // fits as a null object.
      const IValeurObjetVM* const object = value.AsObject();
      return object && object_type && object->hTypeVM() != object_type ? Fit::kNone
                                                                       : FitAsPointer<IValeurObjetVM>(value);
    }
    case Passing::kNothing:
    case Passing::kAnsiString: break;
  }
  return Fit::kNone;
}

// The slots get their final number at once and are never resized, because the addresses, and the
// pointers from a payload into its own slot, must not move. There must be at least as many type
// codes as values.
Arguments::Arguments(std::span<const Value> values, std::span<const uint32_t> type_codes) : slots_(values.size()) {
  addresses_.reserve(values.size());
  for (size_t index = 0; index < values.size(); ++index) {
    Fill(slots_[index], values[index], type_codes[index]);
    // Taken only after Fill, which decides the alternative that the variant holds and so what the
    // address points at.
    addresses_.push_back(
        std::visit([](const auto& payload) -> const void* { return &payload; }, slots_[index].payload));
  }
}

void Arguments::Fill(Slot& slot, const Value& value, uint32_t type_code) {
  switch (code::PassingOf(type_code)) {
    case Passing::kBoolean: slot.payload = int32_t{value.AsBool()}; break;
    case Passing::kInteger: slot.payload = value.AsInt(); break;
    case Passing::kReal: slot.payload = value.AsReal(); break;
    case Passing::kDate: slot.payload = value.AsDate(); break;
    case Passing::kText:
      // The string is kept in the slot because the payload is only a pointer to its characters.
      value.nGetChaine(slot.text);
      slot.payload = slot.text.c_str();
      break;
    case Passing::kString: value.nGetChaine(slot.payload.emplace<CXChaine>()); break;
    case Passing::kAnyText: {
      // The library reads only 8-bit texts in this form, as UTF-8.
      slot.bytes = value.AsSharedUtf8();
      // A buffer keeps its own code; a wide text, like an 8-bit one, is announced as kAnsiText.
      // The slot's bytes keep the characters alive during the call.
      const ValueType type = value.type() == ValueType::kBuffer ? ValueType::kBuffer : ValueType::kAnsiText;
      slot.payload = AnyText{slot.bytes.buffer(), CodeOf(type)};
      break;
    }
    case Passing::kValue: slot.payload.emplace<CXValeur>(value); break;
    case Passing::kControl: slot.payload = value.ObjectAs<IControleHote>(); break;
    case Passing::kRecord: slot.payload = value.ObjectAs<CXFicheTextes>(); break;
    case Passing::kArray: slot.payload = value.ObjectAs<ITableauVM>(); break;
    // The library receives the native object behind the VM's interface, or null for an empty
    // value.
    case Passing::kObject: slot.payload = value.AsObject() ? value.AsObject()->pclObjet() : nullptr; break;
    case Passing::kNothing:
    case Passing::kAnsiString: break;
  }
}

// Call it once per result: a record, an array or an object is adopted without counting a new
// reference, so a second call would release it twice.
Value TakeResult(const void* address, uint32_t type_code) {
  switch (code::PassingOf(type_code)) {
    case Passing::kBoolean: return *static_cast<const uint32_t*>(address) != 0;
    case Passing::kInteger: return *static_cast<const int32_t*>(address);
    case Passing::kReal: return *static_cast<const double*>(address);
    case Passing::kDate: return *static_cast<const CXDateHeure*>(address);
    case Passing::kText: return CXChaine(*static_cast<const char16_t* const*>(address));
    case Passing::kString: return *static_cast<const CXChaine*>(address);
    case Passing::kAnsiString: return *static_cast<const CXChaineAnsi*>(address);
    case Passing::kValue: return *static_cast<const CXValeur*>(address);
    case Passing::kRecord: return Adopt<CXFicheTextes>(address);
    case Passing::kArray: return Adopt<ITableauVM>(address);
    case Passing::kObject: return Adopt<IValeurObjetVM>(address);
    case Passing::kNothing:
    case Passing::kAnyText:
    case Passing::kControl: break;
  }
  return {};
}

}  // namespace kz::host
