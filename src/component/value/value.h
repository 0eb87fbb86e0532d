#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "component/value/typed_part.h"
#include "foundation/core/ref.h"
#include "foundation/text/byte_string.h"
#include "foundation/text/string.h"

namespace kz {

class CXBufferBinaire;
class CXDateHeure;
struct Decimal;

// One value of the language, tagged with the VM's type code. Values pass between the module and the VM as they are.
// A number, a date or a fixed text lies inside the value and costs nothing to copy; a string is shared.
class CXValeur : public CXTypeValeur {
 public:
  CXValeur() = default;
  explicit CXValeur(int32_t integer) : CXValeur(Of(ValueType::kInt32, integer)) {}
  explicit CXValeur(double real) : CXValeur(Of(ValueType::kReal, real)) {}

  static CXValeur Boolean(bool boolean) { return Of(ValueType::kBoolean, uint32_t{boolean}); }
  static CXValeur UInt32(uint32_t integer) { return Of(ValueType::kUInt32, integer); }
  static CXValeur Int64(int64_t integer) { return Of(ValueType::kInt64, integer); }
  static CXValeur Duration(int64_t milliseconds) { return Of(ValueType::kDuration, milliseconds); }
  static CXValeur FixedPoint(const Decimal& decimal);
  static CXValeur DateTime(const CXDateHeure& moment);
  // A text of any of the text types. SharedText makes a kText without copying the characters.
  static CXValeur Text(std::u16string_view text, ValueType type = ValueType::kText);
  static CXValeur AnsiText(std::string_view text, ValueType type = ValueType::kAnsiText);
  static CXValeur SharedText(const CXChaine& text);
  static CXValeur Buffer(const CXChaineAnsi& bytes);
  // Takes a reference of its own on the object, which may be null.
  static CXValeur Object(Counted* object, ValueType type = ValueType::kObject);
  static CXValeur Null(ValueType type = ValueType::kEmpty);
  // Any type that owns nothing, from the plain data that its payload holds.
  template <class T>
  static CXValeur Of(ValueType type, const T& plain) {
    return CXValeur(CodeOf(type), ValuePayload::Of(plain));
  }

  // Copies follow CopieVers. A move keeps the code as it is and leaves the source empty.
  CXValeur(const CXValeur& other) : CXTypeValeur(other) {
    if (OwnsResource()) DuplicatePayload();
  }
  CXValeur(CXValeur&& other) noexcept : CXTypeValeur(other) { other.code_ = 0; }
  CXValeur& operator=(const CXValeur& other) { return this == &other ? *this : *this = CXValeur(other); }
  CXValeur& operator=(CXValeur&& other) noexcept {
    const uint16_t code = std::exchange(other.code_, 0);
    Replace(code, other.payload_);
    return *this;
  }

  // Without a type; a null value may have one.
  bool IsEmpty() const { return type() == ValueType::kEmpty; }
  bool IsNull() const { return code_ & kNullValueFlag; }
  uint16_t flags() const { return code_ & kValueFlags; }
  void SetFlags(uint16_t flags) { code_ = CodeOf(type()) | (flags & kValueFlags); }
  void SetNull() { code_ |= kNullValueFlag; }
  // Whether the type is one of the integers.
  bool bEstNumerique() const {
    return (type() >= ValueType::kUInt8 && type() <= ValueType::kInt64) || type() == ValueType::kType14;
  }

  void Reinitialise() { Replace(0, {}); }
  // Gives the value that type's initial payload and no flags, unless its full code already is the one asked for. An
  // unknown type gives the empty value.
  void SetType(uint16_t code);
  void SetType(ValueType type) { SetType(CodeOf(type)); }

  // The setters clear the flags.
  void SetBooleen(uint32_t boolean) { *this = Of(ValueType::kBoolean, boolean); }
  void SetEntier(int32_t integer) { *this = CXValeur(integer); }
  void SetEntierNonSigne(uint32_t integer) { *this = UInt32(integer); }
  void SetReel(double real) { *this = CXValeur(real); }
  void SetTexte(const CXChaine& text) { *this = SharedText(text); }
  void SetTexte(std::u16string_view text) { *this = Text(text); }
  void SetTexte(const char16_t* text) { *this = Text(text ? text : u""); }
  void SetTexte110(std::u16string_view text) { *this = Text(text, ValueType::kHeapText); }
  void SetType26(const CXDateHeure& moment) { *this = DateTime(moment); }
  void SetTampon(const CXChaineAnsi& bytes) { *this = Buffer(bytes); }
  void SetType30(Counted* record) { *this = Object(record, ValueType::kTextRecord); }

  // Takes over a payload and whatever it owns; DetachPayload gives it away and leaves the value empty.
  void AdopteDonnees(ValueType type, const ValuePayload& payload);
  [[nodiscard]] ValuePayload DetachPayload() {
    code_ = 0;
    return payload_;
  }

  // Reads a boolean or an integer of at most 32 bits, except kUInt32, that has no flag. Else `out` is 0.
  int nGetEntier(int32_t& out) const;
  // Reads a kInt32, a kUInt32 or a kBoolean that has no flag.
  int nGetEntier32(uint32_t& out) const;
  // Each reads its own type only, and answers kValueIsNull for a null value.
  int nGetEntier64(int64_t& out) const;
  int nGetReel(double& out) const;
  int nGetDateHeure(CXDateHeure& out) const;
  int nGetTampon(CXChaineAnsi& out) const;
  // The counted object held, lent; null when there is none or it is not a T.
  template <class T>
  T* ObjectAs() const {
    return kind() == PayloadKind::kCounted ? dynamic_cast<T*>(payload_.As<Counted*>()) : nullptr;
  }

  // Has the VM convert the value in place, and keeps the flags. After a failure the value is as it was.
  int nConvertit(ValueType type, uint32_t option = 0);
  // The value as a text or an integer, converted by the VM when it has to be. nEnEntier answers 0 when that fails.
  int nGetChaine(CXChaine& out) const;
  int32_t nEnEntier() const;

  // Writes or reads one self-delimiting block at the cursor. A damaged block reads as the empty value, and a pointer is
  // never stored.
  void Ecrit(CXBufferBinaire& buffer) const;
  void Lit(CXBufferBinaire& buffer);

 private:
  CXValeur(uint16_t code, const ValuePayload& payload) : CXTypeValeur(code, payload) {}

  // The old payload is released last, since it may own the new one's source.
  void Replace(uint16_t code, const ValuePayload& payload) noexcept {
    const CXValeur old(code_, payload_);
    code_ = code;
    payload_ = payload;
  }
  // Turns a copy of another value's bytes into a payload of its own.
  void DuplicatePayload();
};

// The value's own wide text, or else that of a converted copy kept in `scratch`; empty when there is none. It lives as
// long as both values.
const char16_t* pszValeurEnTexte(const CXValeur& value, CXValeur& scratch);

// Widens the eight characters of a date text, or all of a shorter one, and terminates them.
void ElargitHuitCaracteres(std::string_view text, std::span<char16_t, 9> out);

}  // namespace kz
