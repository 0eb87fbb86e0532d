// The stored block of a value:
//
//   u16 marker, u32 length of the rest, u16 length of the header, u16 full code, payload.
//
// Older files hold another layout, which is still read:
//
//   u16 full code and, unless the value is empty, u32 length of the payload, payload.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "component/value/value.h"
#include "component/value/vm_callbacks.h"
#include "foundation/archive/binary_buffer.h"

namespace kz {
namespace {

static_assert(std::endian::native == std::endian::little, "payloads are stored as they lie in memory");

using Bytes = std::span<const uint8_t>;

constexpr uint16_t kMarker = 0x8001;
constexpr uint16_t kHeaderLength = 4;

// The types whose block has a header only.
bool StoresNoPayload(ValueType type) {
  const PayloadKind kind = LayoutOf(type).kind;
  return kind == PayloadKind::kNone || kind == PayloadKind::kMemoryBlock || kind == PayloadKind::kCounted ||
         (type >= ValueType::kType148 && type <= ValueType::kType151);
}

bool IsNarrowedWhenStored(ValueType type) { return type == ValueType::kDateText || type == ValueType::kTimeText; }

void WritePayload(const CXValeur& value, CXBufferBinaire& buffer) {
  const ValueType type = value.type();
  const ValuePayload& payload = value.payload();
  const auto [kind, size] = LayoutOf(type);
  if (StoresNoPayload(type)) return;

  if (type == ValueType::kType14) {
    buffer.EcritU64(static_cast<uint64_t>(int64_t{payload.As<int32_t>()}));
  } else if (IsNarrowedWhenStored(type)) {
    for (size_t low_byte = 0; low_byte < size; low_byte += sizeof(char16_t)) buffer.EcritU8(payload.bytes[low_byte]);
  } else if (kind == PayloadKind::kReference) {
    std::array<uint8_t, IReferenceObjetVM::kExchangeFormSize> form{};
    value.nLitContenu(form.data());
    buffer.Ecrit(form);
  } else if (LayoutOf(type).OwnsResource()) {
    const void* content = nullptr;
    size_t content_size = 0;
    value.nGetAdresseContenu(content);
    value.nGetTailleContenu(content_size);
    buffer.Ecrit({static_cast<const uint8_t*>(content), content_size});
  } else {
    buffer.Ecrit({payload.bytes, size});
  }
}

Bytes DropLast(Bytes bytes, size_t count) { return bytes.first(bytes.size() - std::min(count, bytes.size())); }

bool Store(CXValeur& value, Bytes data) { return !IsValueFailure(value.nEcritDonnees(data)); }

// The two readers fill a value that already has its type, and answer false when the payload is too small for it.
bool ReadPayload(CXValeur& value, Bytes payload) {
  const ValueType type = value.type();
  const auto [kind, size] = LayoutOf(type);
  if (StoresNoPayload(type)) return true;

  if (IsNarrowedWhenStored(type)) {
    const size_t length = size / sizeof(char16_t);
    if (payload.size() < length) return false;
    std::array<char16_t, ValuePayload::kSize / sizeof(char16_t)> text{};
    std::copy_n(payload.begin(), length, text.begin());
    return value.nEcritTexteUnicode(text.data()) == kValueOk;
  }
  switch (kind) {
    case PayloadKind::kText:
    case PayloadKind::kHeapText: return Store(value, DropLast(payload, sizeof(char16_t)));
    case PayloadKind::kAnsiText:
    case PayloadKind::kHeapAnsiText: return Store(value, DropLast(payload, sizeof(char)));
    case PayloadKind::kFixedText:
    case PayloadKind::kBuffer:
    case PayloadKind::kReference: return Store(value, payload);
    default: return payload.size() >= (type == ValueType::kType14 ? sizeof(int64_t) : size) && Store(value, payload);
  }
}

bool ReadOlderPayload(CXValeur& value, Bytes payload) {
  const ValueType type = value.type();
  const PayloadKind kind = LayoutOf(type).kind;
  switch (type) {
    case ValueType::kReference: return Store(value, payload);
    case ValueType::kText: return Store(value, DropLast(payload, payload.size() % 2 ? 1 : sizeof(char16_t)));
    case ValueType::kHeapText: return Store(value, DropLast(payload, sizeof(char16_t)));
    case ValueType::kAnsiText: return Store(value, DropLast(payload, sizeof(char)));
    default: break;
  }
  // An address read from a file would mean nothing.
  if (payload.empty() || kind == PayloadKind::kCounted || kind == PayloadKind::kMemoryBlock) return true;
  // A number stored in fewer bytes than it has keeps them as its low bytes.
  return !IsValueFailure(value.nEcritTexteAnsiN({reinterpret_cast<const char*>(payload.data()), payload.size()}));
}

CXValeur ReadValue(uint16_t code, Bytes payload, bool (*read_payload)(CXValeur&, Bytes)) {
  CXValeur value;
  value.SetType(TypeOf(code));
  if (!read_payload(value, payload)) return {};
  value.SetFlags(code);
  return value;
}

// Steps over the next bytes, or to the end of the data when there are too few.
std::optional<Bytes> Take(CXBufferBinaire& buffer, size_t count) {
  const Bytes bytes = buffer.ReadBytes(count);
  if (bytes.size() == count) return bytes;
  buffer.VaA(buffer.Size());
  return std::nullopt;
}

template <class Number>
Number NumberAt(Bytes bytes) {
  Number number;
  std::memcpy(&number, bytes.data(), sizeof number);
  return number;
}

std::optional<Bytes> TakeCounted(CXBufferBinaire& buffer) {
  const auto length = Take(buffer, sizeof(uint32_t));
  return length ? Take(buffer, NumberAt<uint32_t>(*length)) : std::nullopt;
}

CXValeur ReadBlock(CXBufferBinaire& buffer) {
  const auto start = Take(buffer, sizeof(uint16_t));
  if (!start) return {};
  const auto first_word = NumberAt<uint16_t>(*start);
  if (TypeOf(first_word) == ValueType::kEmpty) return {};

  if ((first_word & kMarker) != kMarker) {
    const auto length = Take(buffer, sizeof(uint32_t));
    if (!length) return {};
    // An older writer's count is cut to the data there is.
    buffer.AssureLecture(NumberAt<uint32_t>(*length));
    const size_t count = std::min<size_t>(NumberAt<uint32_t>(*length), buffer.Remaining());
    return ReadValue(first_word, *Take(buffer, count), ReadOlderPayload);
  }
  const auto rest = TakeCounted(buffer);
  if (!rest) return {};

  if (rest->size() < kHeaderLength) return {};
  const auto header_length = NumberAt<uint16_t>(*rest);
  if (header_length < kHeaderLength || header_length > rest->size()) return {};
  return ReadValue(NumberAt<uint16_t>(rest->subspan(sizeof header_length)), rest->subspan(header_length), ReadPayload);
}

}  // namespace

void CXValeur::Ecrit(CXBufferBinaire& buffer) const {
  buffer.EcritU16(kMarker);
  const size_t length_position = buffer.Position();
  buffer.EcritU32(0).EcritU16(kHeaderLength).EcritU16(code_);
  WritePayload(*this, buffer);

  const size_t end = buffer.Position();
  buffer.VaA(length_position);
  buffer.EcritU32(static_cast<uint32_t>(end - length_position - sizeof(uint32_t)));
  buffer.VaA(end);
}

void CXValeur::Lit(CXBufferBinaire& buffer) { *this = ReadBlock(buffer); }

}  // namespace kz
