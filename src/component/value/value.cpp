#include "component/value/value.h"

#include <algorithm>

#include "component/value/decimal.h"
#include "component/value/vm_callbacks.h"
#include "foundation/time/date_time.h"

namespace kz {
namespace {

constexpr std::u16string_view kMidnight = u"000000000";

// The type that a value takes when it is asked for that one.
ValueType HeldType(ValueType type) {
  if (type == ValueType::kType15) return ValueType::kInt32;
  return LayoutOf(type).kind == PayloadKind::kNone ? ValueType::kEmpty : type;
}

// Zero bytes are the empty payload of every type but the reference, which the VM has to make.
ValuePayload EmptyPayload(ValueType type) {
  return type == ValueType::kReference && gpiProxyVM ? ValuePayload::Of(gpiProxyVM->CreateReference()) : ValuePayload();
}

// The full code that the copy of a value has.
uint16_t CodeOfCopy(uint16_t code) {
  const ValueType type = TypeOf(code);
  switch (LayoutOf(type).kind) {
    case PayloadKind::kText: return CodeOf(ValueType::kText) | (code & kValueFlags);
    case PayloadKind::kCounted:
      return type == ValueType::kTextRecord || type == ValueType::kType50 || type == ValueType::kType65 ? code
                                                                                                        : CodeOf(type);
    default: return code;
  }
}

template <class T>
int ReadOwnType(const CXValeur& value, ValueType type, T& out) {
  if (value.IsNull()) return kValueIsNull;
  return value.code() == CodeOf(type) ? value.nLitBrut(&out) : kValueUnsupported;
}

}  // namespace

CXValeur CXValeur::FixedPoint(const Decimal& decimal) { return Of(ValueType::kDecimal, decimal); }

CXValeur CXValeur::DateTime(const CXDateHeure& moment) { return Of(ValueType::kDateTime, moment); }

CXValeur CXValeur::Text(std::u16string_view text, ValueType type) {
  CXValeur value(CodeOf(type), {});
  value.nEcritTexteUnicodeN(text);
  return value;
}

CXValeur CXValeur::AnsiText(std::string_view text, ValueType type) {
  CXValeur value(CodeOf(type), {});
  value.nEcritTexteAnsiN(text);
  return value;
}

CXValeur CXValeur::SharedText(const CXChaine& text) {
  CXValeur value(CodeOf(ValueType::kText), {});
  value.payload_.InPlace<CXChaine>() = text;
  return value;
}

CXValeur CXValeur::Buffer(const CXChaineAnsi& bytes) {
  CXValeur value(CodeOf(ValueType::kBuffer), {});
  value.payload_.InPlace<CXChaineAnsi>() = bytes;
  return value;
}

CXValeur CXValeur::Object(Counted* object, ValueType type) { return Of(type, Ref<Counted>(object).Detach()); }

CXValeur CXValeur::Null(ValueType type) {
  CXValeur value;
  value.SetType(type);
  value.SetNull();
  return value;
}

void CXValeur::DuplicatePayload() {
  // Emptied first, so that a failure leaves nothing of the other value's to be released.
  const ValuePayload source = std::exchange(payload_, {});
  payload_ = EmptyPayload(type());
  code_ = CodeOfCopy(code_);
  if (type() == ValueType::kMemoryBlock) {
    const MemoryBlock block = source.As<MemoryBlock>();
    nEcritDonnees({block.address, block.size});
  } else {
    nEcritValeur(source);
  }
}

void CXValeur::SetType(uint16_t code) {
  if (code == code_) return;
  const ValueType type = HeldType(TypeOf(code));
  Replace(CodeOf(type), EmptyPayload(type));
  if (type == ValueType::kTimeText || type == ValueType::kAnsiTimeText) nEcritTexteUnicodeN(kMidnight);
}

void CXValeur::AdopteDonnees(ValueType type, const ValuePayload& payload) { Replace(CodeOf(HeldType(type)), payload); }

int CXValeur::nGetEntier(int32_t& out) const {
  out = 0;
  if (flags() != 0) return kValueUnsupported;
  switch (type()) {
    case ValueType::kBoolean:
    case ValueType::kInt32:
    case ValueType::kType14: out = payload_.As<int32_t>(); return kValueOk;
    case ValueType::kUInt8: out = payload_.As<uint8_t>(); return kValueOk;
    case ValueType::kUInt16: out = payload_.As<uint16_t>(); return kValueOk;
    case ValueType::kInt8: {
      const int8_t small = payload_.As<int8_t>();
      out = small;
      return kValueOk;
    }
    case ValueType::kInt16: out = payload_.As<int16_t>(); return kValueOk;
    default: return kValueUnsupported;
  }
}

int CXValeur::nGetEntier32(uint32_t& out) const {
  const bool readable = type() == ValueType::kInt32 || type() == ValueType::kUInt32 || type() == ValueType::kBoolean;
  return readable && flags() == 0 ? nLitBrut(&out) : kValueUnsupported;
}

int CXValeur::nGetEntier64(int64_t& out) const { return ReadOwnType(*this, ValueType::kInt64, out); }
int CXValeur::nGetReel(double& out) const { return ReadOwnType(*this, ValueType::kReal, out); }
int CXValeur::nGetDateHeure(CXDateHeure& out) const { return ReadOwnType(*this, ValueType::kDateTime, out); }
int CXValeur::nGetTampon(CXChaineAnsi& out) const { return ReadOwnType(*this, ValueType::kBuffer, out); }

int CXValeur::nConvertit(ValueType type, uint32_t option) {
  if (type == this->type()) return kValueOk;
  if (!gpfnConversionDepassementExt || !gpfnFinConversion) return kValueUnsupported;

  ValuePayload result;
  const int code = gpfnConversionDepassementExt(payload_, this->type(), result, type, true, option);
  if (IsValueFailure(code)) return code;

  const uint16_t kept_flags = flags();
  SetType(type);
  nEcritValeur(result);
  SetFlags(kept_flags);
  gpfnFinConversion(result, type);
  return code;
}

int CXValeur::nGetChaine(CXChaine& out) const {
  if (kind() == PayloadKind::kText && flags() == 0) return nLitBrut(&out);
  if (std::u16string_view text; nGetTexteUnicode(text) == kValueOk) return out.nAffecteTexte(text);
  if (!gpfnConversionDepassementExt) return kValueUnsupported;

  ValuePayload result;
  const int code = gpfnConversionDepassementExt(payload_, type(), result, ValueType::kText, false, 0);
  if (!IsValueFailure(code)) out = std::move(result.InPlace<CXChaine>());
  return code;
}

int32_t CXValeur::nEnEntier() const {
  int32_t integer = 0;
  if (nGetEntier(integer) == kValueOk) return integer;
  CXValeur copy = *this;
  if (!IsValueFailure(copy.nConvertit(ValueType::kInt32))) copy.nGetEntier(integer);
  return integer;
}

const char16_t* pszValeurEnTexte(const CXValeur& value, CXValeur& scratch) {
  std::u16string_view text;
  if (value.nGetTexteUnicode(text) == kValueOk) return text.data();
  scratch = value;
  scratch.nConvertit(ValueType::kHeapText);
  return scratch.nGetTexteUnicode(text) == kValueOk ? text.data() : u"";
}

void ElargitHuitCaracteres(std::string_view text, std::span<char16_t, 9> out) {
  text = text.substr(0, out.size() - 1);
  const auto end = std::transform(text.begin(), text.end(), out.begin(), [](uint8_t byte) { return byte; });
  std::fill(end, out.end(), u'\0');
}

}  // namespace kz
