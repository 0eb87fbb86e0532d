/*
 * Wraps counted objects as values and reads values back as plain C++ types. The numeric, date and
 * wide text readers share Converted, which throws instead of giving a default. Byte texts bypass
 * it, and arrays are read element by element.
 */
#include "host/vm/marshalling/value.h"

#include <typeinfo>

#include "component/object/vm_context.h"
#include "foundation/text/encoding.h"
#include "foundation/text/text_record.h"
#include "host/vm/marshalling/failure.h"

namespace kz::host {
namespace {

CXValeur Holding(Counted* object) {
  // Must come before typeid, which throws when applied to a dereferenced null pointer.
  if (!object) return {};
  // A record's class is final, so its type alone tells.
  return CXValeur::Object(object,
                          typeid(*object) == typeid(CXFicheTextes) ? ValueType::kTextRecord : ValueType::kObject);
}

}  // namespace

Value::Value(Counted* object) : CXValeur(Holding(object)) {}

CXValeur Value::Converted(ValueType wanted) const {
  // The conversion happens in place, so it is done on a copy.
  CXValeur converted = *this;
  // No result must not pass for a zero or an empty text.
  if (IsEmpty() || IsValueFailure(converted.nConvertit(wanted))) {
    throw Failure("a value of type " + std::to_string(CodeOf(type())) + " cannot be read as one of type " +
                  std::to_string(CodeOf(wanted)));
  }
  return converted;
}

int32_t Value::AsInt() const { return Converted(ValueType::kInt32).payload().As<int32_t>(); }

double Value::AsReal() const { return Converted(ValueType::kReal).payload().As<double>(); }

CXDateHeure Value::AsDate() const { return Converted(ValueType::kDateTime).payload().As<CXDateHeure>(); }

std::u16string Value::AsText() const {
  return std::u16string(Converted(ValueType::kText).payload().InPlace<CXChaine>().view());
}

std::string Value::AsUtf8() const {
  const bool holds_bytes = type() == ValueType::kAnsiText || type() == ValueType::kBuffer;
  // Bytes are taken without conversion, whatever their encoding; any other type goes through wide
  // text to UTF-8.
  return holds_bytes ? std::string(payload().InPlace<CXChaineAnsi>().view()) : Utf16ToUtf8(AsText());
}

CXChaineAnsi Value::AsSharedUtf8() const {
  // Only kAnsiText hands over its own string; a buffer is first copied by AsUtf8.
  return type() == ValueType::kAnsiText ? payload().InPlace<CXChaineAnsi>() : CXChaineAnsi(AsUtf8());
}

std::vector<Value> Value::Items() const {
  const auto* const array = ObjectAs<ITableauVM>();
  if (!array) throw Failure("the value is not an array");
  std::vector<Value> items;
  items.reserve(array->Count());
  // A null element becomes an empty value, so positions match the array's: three places, one of
  // them null, still give three items.
  for (int32_t index = 0; index < array->Count(); ++index) items.emplace_back(array->At(index));
  return items;
}

}  // namespace kz::host
