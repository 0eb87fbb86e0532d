/*
 * Reads and writes the payload of a value by switching on the PayloadKind that LayoutOf gives for
 * its type. Reads of content go through ContentOf, which yields a view of the bytes and the size
 * of their terminator. Text writes convert to the width that the type holds, then end in a string
 * object, StoreHeapText, StoreFixedText or nEcritDonnees. A payload may be plain bytes, a string
 * object in place or a pointer that the value owns, so whatever is owned must be released before
 * the bytes are replaced. The content of a reference passes through the VM's object in its
 * exchange form.
 */
#include "component/value/typed_part.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "component/value/decimal.h"
#include "component/value/value.h"
#include "component/value/vm_callbacks.h"
#include "foundation/text/encoding.h"
#include "foundation/text/terminated_text.h"
#include "foundation/text/text_service.h"

namespace kz {
namespace {

using enum PayloadKind;

constexpr size_t kExchangeFormSize = IReferenceObjetVM::kExchangeFormSize;

bool IsWideText(PayloadKind kind) { return kind == kText || kind == kHeapText || kind == kFixedText; }
// kBuffer is in neither group, so text written to it is kept as raw bytes, without conversion.
bool IsAnsiText(PayloadKind kind) { return kind == kAnsiText || kind == kHeapAnsiText || kind == kFixedAnsiText; }
// These share the fixed text kinds, but have no terminator and count as one character even when
// that is zero.
bool IsCharacter(ValueType type) { return type == ValueType::kChar || type == ValueType::kAnsiChar; }

template <class Char>
std::span<const uint8_t> BytesOf(std::basic_string_view<Char> text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(Char)};
}

std::string_view AsAnsi(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A copy, since the bytes need not be aligned.
std::u16string AsWide(std::span<const uint8_t> bytes) {
  // An odd last byte is dropped: 5 bytes give 2 characters, and 4 bytes are copied.
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  std::copy_n(bytes.begin(), text.size() * sizeof(char16_t), reinterpret_cast<uint8_t*>(text.data()));
  return text;
}

template <class Char>
std::basic_string_view<Char> HeapTextOf(const ValuePayload& payload) {
  // Stands in for a null pointer, which is how an empty heap text is stored. It is static because
  // the view, and the address that nLitBrut hands out, outlive this call.
  static constexpr Char kNoText[1] = {};
  const Char* const text = payload.As<Char*>();
  return text ? text : kNoText;
}

// The text may lie in the one that it replaces.
template <class Char>
int StoreHeapText(ValuePayload& payload, std::basic_string_view<Char> text, size_t capacity) {
  // Stays null for a capacity of zero, which HeapTextOf reads back as an empty text.
  std::unique_ptr<Char[]> copy;
  if (capacity > 0) {
    // make_unique zeroes the array, which supplies the terminator and clears any reserve: "ab"
    // with a capacity of 5 takes 6 characters, the last 4 of them zero. If the allocation throws,
    // the old text is still in place.
    copy = std::make_unique<Char[]>(capacity + 1);
    text.copy(copy.get(), capacity);
  }
  LibereTexteSiPresent(payload.As<Char*>());
  payload = ValuePayload::Of(copy.release());
  return kValueOk;
}

// Keeps what fits in `size` bytes, up to the first zero, and zeroes the rest.
template <class Char>
int StoreFixedText(ValuePayload& payload, std::basic_string_view<Char> text, size_t size) {
  // The limit is in whole characters: a size of 8 bytes keeps at most 4 of char16_t.
  text = text.substr(0, size / sizeof(Char));
  const auto bytes = BytesOf(text.substr(0, text.find(Char{})));
  // Starts zeroed, which pads the text, and is apart from the old payload, since the text may lie
  // there.
  ValuePayload stored;
  std::copy(bytes.begin(), bytes.end(), stored.bytes);
  payload = stored;
  return kValueOk;
}

// The bytes that a value stands for, and the size of the terminator that follows them.
struct Content {
  // A view into the payload or into memory that it points to, so it must not be used once the
  // value changes.
  std::span<const uint8_t> bytes;
  size_t terminator = 0;
};

// Nothing for the empty value and for a reference, whose content only the VM can write.
std::optional<Content> ContentOf(const CXTypeValeur& value) {
  const ValuePayload& payload = value.payload();
  const auto [kind, size] = LayoutOf(value.type());
  switch (kind) {
    case kNone:
    case kReference: return std::nullopt;
    case kBytes:
    // For a counted object the content is the pointer itself, not the object.
    case kCounted: return Content{{payload.bytes, size}};
    // The whole field counts, padding included: "ab" in a field of 8 characters gives 16 bytes,
    // and 2 more for the terminator.
    case kFixedText: return Content{{payload.bytes, size}, IsCharacter(value.type()) ? 0 : sizeof(char16_t)};
    case kFixedAnsiText: return Content{{payload.bytes, size}, IsCharacter(value.type()) ? 0 : sizeof(char)};
    case kMemoryBlock: return Content{{payload.As<MemoryBlock>().address, payload.As<MemoryBlock>().size}};
    case kText: return Content{BytesOf(payload.InPlace<CXChaine>().view()), sizeof(char16_t)};
    case kAnsiText: return Content{payload.InPlace<CXChaineAnsi>().bytes(), sizeof(char)};
    case kBuffer: return Content{payload.InPlace<CXChaineAnsi>().bytes()};
    case kHeapText: return Content{BytesOf(HeapTextOf<char16_t>(payload)), sizeof(char16_t)};
    case kHeapAnsiText: return Content{BytesOf(HeapTextOf<char>(payload)), sizeof(char)};
  }
  return std::nullopt;
}

int ContentSize(const CXTypeValeur& value, bool terminated, size_t& size) {
  // The form has a fixed size, so this succeeds even without an object, where ReadContent answers
  // kValueUnsupported.
  if (value.type() == ValueType::kReference) {
    size = kExchangeFormSize;
    return kValueOk;
  }
  const auto content = ContentOf(value);
  size = content ? content->bytes.size() + (terminated ? content->terminator : 0) : 0;
  return content ? kValueOk : kValueHasNoData;
}

int ReadContent(const CXTypeValeur& value, bool terminated, void* destination) {
  // The destination needs room for the size that ContentSize gives with the same `terminated`;
  // nothing here checks it.
  auto* const out = static_cast<uint8_t*>(destination);
  if (value.type() == ValueType::kReference) {
    const auto* const reference = value.payload().As<IReferenceObjetVM*>();
    if (!reference) return kValueUnsupported;
    reference->WriteExchangeForm(std::span<uint8_t, kExchangeFormSize>(out, kExchangeFormSize));
    return kValueOk;
  }
  const auto content = ContentOf(value);
  if (!content) return kValueHasNoData;
  uint8_t* const end = std::copy(content->bytes.begin(), content->bytes.end(), out);
  // The terminator is written rather than copied, because the view does not include one.
  if (terminated) std::fill_n(end, content->terminator, 0);
  return kValueOk;
}

// Answers whether the result wrapped round.
template <class Integer>
bool StepInteger(ValuePayload& payload, int step) {
  Integer result;
  // The sum is exact before it is cut to the type: in uint8_t, 255 + 1 stores 0 and 0 - 1 stores
  // 255, and both answer true.
  const bool wrapped = __builtin_add_overflow(payload.As<Integer>(), step, &result);
  payload = ValuePayload::Of(result);
  return wrapped;
}

}  // namespace

void CXTypeValeur::CopieVers(CXValeur& target) const {
  if (kind() == kNone) {
    target.SetFlags(code_);
  } else {
    // Only a CXValeur has a typed part.
    target = static_cast<const CXValeur&>(*this);
  }
}

void CXTypeValeur::ReleasePayload() noexcept {
  switch (kind()) {
    case kText: payload_.InPlace<CXChaine>().Vide(); break;
    case kAnsiText:
    case kBuffer: payload_.InPlace<CXChaineAnsi>().Vide(); break;
    case kHeapText: LibereTexteSiPresent(payload_.As<char16_t*>()); break;
    case kHeapAnsiText: LibereTexteSiPresent(payload_.As<char*>()); break;
    case kReference:
      // The object belongs to the VM, so it goes back through the proxy and is not deleted here.
      if (auto* const reference = payload_.As<IReferenceObjetVM*>(); reference && gpiProxyVM) {
        gpiProxyVM->ReleaseReference(reference);
      }
      break;
    // Adopt takes over the reference that the payload held without adding one, and the temporary
    // drops it at the end of the statement.
    case kCounted: Ref<Counted>::Adopt(payload_.As<Counted*>()); break;
    default: break;
  }
}

// A memory block is seen only through its content, since the value does not own it.
int CXTypeValeur::nGetTailleBrute(size_t& size) const {
  const bool has_raw = kind() != kNone && kind() != kMemoryBlock;
  // This is the size of the type's own slot, whatever the length of a text that it refers to.
  size = has_raw ? LayoutOf(type()).size : 0;
  return has_raw ? kValueOk : kValueHasNoData;
}

int CXTypeValeur::nGetAdresseBrute(const void*& address) const {
  address = kind() == kNone || kind() == kMemoryBlock ? nullptr : payload_.bytes;
  return address ? kValueOk : kValueHasNoData;
}

int CXTypeValeur::nLitBrut(void* destination) const {
  // The destination must suit the kind: a constructed string object, since it is assigned to, a
  // pointer for a heap text, and otherwise as many bytes as nGetTailleBrute gives.
  switch (kind()) {
    case kNone:
    case kMemoryBlock: return kValueHasNoData;
    case kText: *static_cast<CXChaine*>(destination) = payload_.InPlace<CXChaine>(); break;
    case kAnsiText:
    case kBuffer: *static_cast<CXChaineAnsi*>(destination) = payload_.InPlace<CXChaineAnsi>(); break;
    // Lends the value's own text, which the caller must not free. An empty one still gives a valid
    // address.
    case kHeapText: *static_cast<const char16_t**>(destination) = HeapTextOf<char16_t>(payload_).data(); break;
    case kHeapAnsiText: *static_cast<const char**>(destination) = HeapTextOf<char>(payload_).data(); break;
    // The pointer of a reference or a counted object is copied as it is, with no reference added
    // for the caller.
    default: std::memcpy(destination, payload_.bytes, LayoutOf(type()).size); break;
  }
  return kValueOk;
}

int CXTypeValeur::nGetTailleContenu(size_t& size) const { return ContentSize(*this, true, size); }
int CXTypeValeur::nGetTailleSansFin(size_t& size) const { return ContentSize(*this, false, size); }
int CXTypeValeur::nLitContenu(void* destination) const { return ReadContent(*this, true, destination); }
int CXTypeValeur::nLitSansFin(void* destination) const { return ReadContent(*this, false, destination); }

int CXTypeValeur::nGetAdresseContenu(const void*& address) const {
  const auto content = ContentOf(*this);
  address = content ? content->bytes.data() : nullptr;
  // Success depends on there being content, not on the address, which may be null for a memory
  // block.
  if (content) return kValueOk;
  // A reference does have content, but no bytes in memory to point at, hence a code other than
  // that of the empty value.
  return kind() == kReference ? kValueUnsupported : kValueHasNoData;
}

int CXTypeValeur::nGetTexteAnsi(std::string_view& text) const {
  switch (kind()) {
    case kAnsiText: text = payload_.InPlace<CXChaineAnsi>().view(); return kValueOk;
    case kHeapAnsiText: text = HeapTextOf<char>(payload_); return kValueOk;
    // The length runs to the first zero, so padding is left out, unlike in nGetTailleSansFin.
    case kFixedAnsiText: text = &payload_.InPlace<char>(); return kValueOk;
    default: text = {}; return kValueUnsupported;
  }
}

int CXTypeValeur::nGetTexteUnicode(std::u16string_view& text) const {
  switch (kind()) {
    case kText: text = payload_.InPlace<CXChaine>().view(); return kValueOk;
    case kHeapText: text = HeapTextOf<char16_t>(payload_); return kValueOk;
    case kFixedText: text = &payload_.InPlace<char16_t>(); return kValueOk;
    default: text = {}; return kValueUnsupported;
  }
}

int CXTypeValeur::nGetLongueur(size_t& length) const {
  length = 0;
  if (IsCharacter(type())) {
    length = 1;
  } else if (kind() == kText || kind() == kHeapText) {
    // ContentOf has content for both of these kinds, so it can be dereferenced unchecked. The
    // length is in UTF-16 units, and a surrogate pair counts as 2.
    length = ContentOf(*this)->bytes.size() / sizeof(char16_t);
  } else if (kind() == kAnsiText || kind() == kHeapAnsiText) {
    length = ContentOf(*this)->bytes.size();
  } else {
    return kValueUnsupported;
  }
  return kValueOk;
}

bool CXTypeValeur::bEstPositif() const {
  switch (type()) {
    case ValueType::kInt8: return payload_.As<int8_t>() >= 0;
    case ValueType::kInt16: return payload_.As<int16_t>() >= 0;
    case ValueType::kInt32:
    case ValueType::kType14: return payload_.As<int32_t>() >= 0;
    case ValueType::kInt64: return payload_.As<int64_t>() >= 0;
    case ValueType::kDecimal: return payload_.As<Decimal>().Millionths() >= 0;
    // A NaN compares false and so is not positive, while -0.0 is.
    case ValueType::kFloat: return payload_.As<float>() >= 0;
    case ValueType::kReal: return payload_.As<double>() >= 0;
    case ValueType::kReference: {
      const auto* const reference = payload_.As<IReferenceObjetVM*>();
      // A reference without an object counts as positive.
      return !reference || !reference->IsNegative();
    }
    default: return true;
  }
}

int CXTypeValeur::Step(int step) {
  switch (type()) {
    case ValueType::kUInt8: return StepInteger<uint8_t>(payload_, step);
    case ValueType::kUInt16: return StepInteger<uint16_t>(payload_, step);
    case ValueType::kUInt32: return StepInteger<uint32_t>(payload_, step);
    case ValueType::kInt8: return StepInteger<int8_t>(payload_, step);
    case ValueType::kInt16: return StepInteger<int16_t>(payload_, step);
    case ValueType::kInt32:
    case ValueType::kType14: return StepInteger<int32_t>(payload_, step);
    // The language takes an unsigned result from 2^63 on for an overflow, and never sees one in a signed result.
    case ValueType::kUInt64: StepInteger<uint64_t>(payload_, step); return payload_.As<int64_t>() < 0;
    case ValueType::kInt64: StepInteger<int64_t>(payload_, step); return 0;
    case ValueType::kFloat:
      payload_ = ValuePayload::Of(payload_.As<float>() + static_cast<float>(step));
      // Large floats may not move at all: 16777216 + 1 rounds back to 16777216, and the answer is
      // 0.
      return std::isinf(payload_.As<float>());
    case ValueType::kReal: payload_ = ValuePayload::Of(payload_.As<double>() + step); return 0;
    case ValueType::kDecimal: {
      // One is a million millionths, so 1.5 goes from 1500000 to 2500000. The sum is made in 128
      // bits and cannot overflow before FromMillionths checks the range.
      const auto result = Decimal::FromMillionths(payload_.As<Decimal>().Millionths() + step * Decimal::kScale);
      if (result) payload_ = ValuePayload::Of(*result);
      return !result;
    }
    default: return kValueUnsupported;
  }
}

int CXTypeValeur::nEcritValeur(const ValuePayload& source) {
  // The source is read by this value's kind, so it must be a payload of the same type.
  const size_t size = LayoutOf(type()).size;
  switch (kind()) {
    case kNone: break;
    case kBytes:
    case kFixedAnsiText: return nEcritDonnees({source.bytes, size});
    case kFixedText: return nEcritTexteUnicodeN({&source.InPlace<char16_t>(), size / sizeof(char16_t)});
    // Only the address: the count comes with nEcritDonnees.
    case kMemoryBlock: payload_ = ValuePayload::Of(MemoryBlock{source.As<MemoryBlock>().address, 0}); break;
    case kText: payload_.InPlace<CXChaine>() = source.InPlace<CXChaine>(); break;
    case kAnsiText:
    case kBuffer: payload_.InPlace<CXChaineAnsi>() = source.InPlace<CXChaineAnsi>(); break;
    // Heap texts are duplicated, not shared, because each value frees its own. A null source gives
    // an empty text.
    case kHeapText: return nAffecteTexte(source.As<const char16_t*>());
    case kHeapAnsiText: return nAffecteTexte(source.As<const char*>());
    case kReference: {
      auto* const reference = payload_.As<IReferenceObjetVM*>();
      const auto* const other = source.As<IReferenceObjetVM*>();
      if (!reference || !other) return kValueUnsupported;
      // The value keeps its own object and takes over the other's content, so both objects must
      // exist.
      reference->Assign(*other);
      break;
    }
    case kCounted: {
      // Released last: the new object may be the old one, or belong to it.
      const auto old = Ref<Counted>::Adopt(payload_.As<Counted*>());
      // Ref counts the new object and Detach passes that count to the payload, so the temporary
      // releases nothing.
      payload_ = ValuePayload::Of(Ref<Counted>(source.As<Counted*>()).Detach());
      break;
    }
  }
  return kValueOk;
}

int CXTypeValeur::nEcritDonnees(std::span<const uint8_t> data) {
  switch (kind()) {
    case kNone: return kValueOk;
    case kBytes: {
      // Missing bytes are zero and extra ones are cut. The single byte 0xFF in a four-byte integer
      // therefore gives 255, not -1. The data may lie in the payload being replaced.
      ValuePayload stored;
      std::copy_n(data.begin(), std::min<size_t>(data.size(), LayoutOf(type()).size), stored.bytes);
      payload_ = stored;
      return kValueOk;
    }
    // Nothing is copied, so the caller must keep the data alive as long as the value points to it.
    case kMemoryBlock: payload_ = ValuePayload::Of(MemoryBlock{data.data(), data.size()}); return kValueOk;
    case kFixedText:
    case kText:
    case kHeapText: return nEcritTexteUnicodeN(AsWide(data));
    case kFixedAnsiText: return StoreFixedText(payload_, AsAnsi(data), LayoutOf(type()).size);
    case kAnsiText:
    case kBuffer: return payload_.InPlace<CXChaineAnsi>().nAffecte(AsAnsi(data));
    // Zeros inside the data are copied, but HeapTextOf reads the text back only as far as the
    // first.
    case kHeapAnsiText: return nAffecteTexteN(AsAnsi(data));
    case kReference: {
      auto* const reference = payload_.As<IReferenceObjetVM*>();
      // Shorter data is refused before the object sees it; bytes beyond the form are ignored.
      if (!reference || data.size() < kExchangeFormSize) return kValueUnsupported;
      return reference->ReadExchangeForm(data.first<kExchangeFormSize>());
    }
    case kCounted: break;
  }
  return kValueUnsupported;
}

int CXTypeValeur::nEcritDonneesOption(const void* data, size_t count, uint32_t options) {
  const auto store = [&]<class Char>(const Char* characters) {
    // For a heap text `count` is in characters. The copy ends there or at the first zero, and null
    // data has length 0.
    size_t length = 0;
    while (characters && length < count && characters[length]) ++length;
    return StoreHeapText<Char>(payload_, {characters, length}, options & kReserveText ? count : length);
  };
  if (kind() == kHeapText) return store(static_cast<const char16_t*>(data));
  if (kind() == kHeapAnsiText) return store(static_cast<const char*>(data));
  // For the other kinds `count` is in bytes and the options have no effect.
  return nEcritDonnees({static_cast<const uint8_t*>(data), data ? count : 0});
}

int CXTypeValeur::nEcritTexteAnsiN(std::string_view text) {
  // Without a text service, kText falls back to Windows-1252 as well.
  const bool ask_host = kind() == kText && gpiServiceTexte;
  return nEcritTexteAnsiPageN(ask_host ? gpiServiceTexte->CurrentCodePage() : kCodePage1252, text);
}

int CXTypeValeur::nEcritTexteAnsiPageN(uint32_t code_page, std::string_view text) {
  // The bytes are stored unconverted here, so the code page matters only to wide types.
  if (!IsWideText(kind())) return nEcritDonnees(BytesOf(text));
  const auto wide = DecodeCodePage(text, code_page);
  // A failed conversion returns before anything is stored, so the value keeps its old text.
  return wide ? nEcritTexteUnicodeN(*wide) : kValueUnsupported;
}

int CXTypeValeur::nEcritTexteUnicodeN(std::u16string_view text) {
  switch (kind()) {
    case kText: return payload_.InPlace<CXChaine>().nAffecte(text);
    case kHeapText: return nAffecteTexteN(text);
    case kFixedText: return StoreFixedText(payload_, text, LayoutOf(type()).size);
    // No endless recursion: the page form calls back only for the wide kinds, and the cases above
    // handle all three.
    default: return nEcritTexteUnicodePageN(kCodePage1252, text);
  }
}

int CXTypeValeur::nEcritTexteUnicodePageN(uint32_t code_page, std::u16string_view text) {
  if (IsWideText(kind())) return nEcritTexteUnicodeN(text);
  // A type without text takes the UTF-16 bytes, not a parsed number: u"12" in a four-byte integer
  // gives 0x00320031.
  if (!IsAnsiText(kind())) return nEcritDonnees(BytesOf(text));
  const auto narrow = EncodeCodePage(text, code_page);
  return narrow ? nEcritDonnees(BytesOf<char>(*narrow)) : kValueUnsupported;
}

int CXTypeValeur::nAffecteTexteN(std::string_view text) {
  // The check matters because StoreHeapText frees the old payload as a pointer to text, which in
  // another kind it would not be.
  return kind() == kHeapAnsiText ? StoreHeapText(payload_, text, text.size()) : kValueUnsupported;
}

int CXTypeValeur::nAffecteTexteN(std::u16string_view text) {
  return kind() == kHeapText ? StoreHeapText(payload_, text, text.size()) : kValueUnsupported;
}

void CXTypeValeur::VideTexte() {
  if (kind() != kHeapText && kind() != kHeapAnsiText) return;
  ReleasePayload();
  // ReleasePayload leaves the old pointer behind, and the destructor would free it again. Null is
  // the empty text.
  payload_ = {};
}

}  // namespace kz
