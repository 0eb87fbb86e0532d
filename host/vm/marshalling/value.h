#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "component/object/object_interfaces.h"
#include "component/value/value.h"
#include "foundation/text/byte_string.h"
#include "foundation/text/text_record.h"
#include "foundation/time/date_time.h"

namespace kz::host {

// An argument or a result, written as one would in the language: `{control, u"Lunch", CXDateHeure(2024, 3, 4, 12)}`.
// The empty value stands for no result, and for a null object.
class Value : public CXValeur {
 public:
  Value() = default;
  Value(CXValeur value) : CXValeur(std::move(value)) {}
  Value(std::nullptr_t) {}
  Value(std::same_as<bool> auto boolean) : CXValeur(Boolean(boolean)) {}
  Value(int32_t integer) : CXValeur(integer) {}
  // A colour, say. The language's integers are signed.
  Value(uint32_t bits) : CXValeur(static_cast<int32_t>(bits)) {}
  Value(double real) : CXValeur(real) {}
  Value(const char16_t* text) : CXValeur(Text(text)) {}
  Value(std::u16string_view text) : CXValeur(Text(text)) {}
  Value(const std::u16string& text) : CXValeur(Text(text)) {}
  Value(const CXChaine& text) : CXValeur(SharedText(text)) {}
  // An 8-bit text, shared.
  Value(CXChaineAnsi text) { AdopteDonnees(ValueType::kAnsiText, ValuePayload::Of(text.DetachBuffer())); }
  Value(const CXDateHeure& moment) : CXValeur(DateTime(moment)) {}
  // An object, an array, a control or a record.
  Value(Counted* object);
  // The same, when the type already tells whether it is a record: nothing else derives from one.
  template <class T>
  requires(!std::same_as<T, Counted>) Value(const Ref<T>& object)
      : Value(object.get(), std::derived_from<T, CXFicheTextes> ? ValueType::kTextRecord : ValueType::kObject) {}
  Value(const Ref<Counted>& object) : Value(object.get()) {}

  // A wide text.
  static Value FromUtf8(std::string_view text) { return CXChaine(text); }

  // Each converts the value when it has to, and throws Failure when it cannot.
  bool AsBool() const { return AsInt() != 0; }
  int32_t AsInt() const;
  double AsReal() const;
  CXDateHeure AsDate() const;
  std::u16string AsText() const;
  // An 8-bit text and a buffer come as they are.
  std::string AsUtf8() const;
  // The same, without copying an 8-bit text, which may be a whole file.
  CXChaineAnsi AsSharedUtf8() const;
  // The elements of an array.
  std::vector<Value> Items() const;

  // Null when the value is no object.
  IValeurObjetVM* AsObject() const { return ObjectAs<IValeurObjetVM>(); }

 private:
  Value(Counted* object, ValueType type) : CXValeur(object ? Object(object, type) : CXValeur()) {}

  CXValeur Converted(ValueType type) const;
};

}  // namespace kz::host
