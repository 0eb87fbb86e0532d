#pragma once

#include <array>
#include <cstdint>

namespace kz {

// The VM's type codes, each with what a payload of that type holds. Codes are stored in files and must not change.
enum class ValueType : uint8_t {
  kEmpty = 0,
  kBoolean = 1,  // uint32_t
  kUInt8 = 2,
  kUInt16 = 3,
  kUInt32 = 4,
  kUInt64 = 5,
  kInt8 = 6,
  kInt16 = 7,
  kInt32 = 8,  // the language's ordinary integer
  kInt64 = 9,
  kDecimal = 10,        // Decimal
  kFloat = 11,          // float
  kReal = 12,           // double
  kReference = 13,      // IReferenceObjetVM*, owned
  kType14 = 14,         // int32_t
  kType15 = 15,         // never held: asking for it gives kInt32
  kText = 16,           // CXChaine
  kAnsiChar = 17,       // char and a terminator
  kHeapAnsiText = 18,   // char*, owned; null when empty
  kAnsiText = 19,       // CXChaineAnsi
  kDateText = 24,       // up to 8 char16_t and a terminator
  kTimeText = 25,       // up to 9 char16_t and a terminator
  kDateTime = 26,       // CXDateHeure
  kDuration = 27,       // int64_t milliseconds
  kBuffer = 28,         // CXChaineAnsi holding raw bytes
  kMemoryBlock = 29,    // MemoryBlock, not owned
  kTextRecord = 30,     // Counted*: a CXFicheTextes
  kType50 = 50,         // Counted*
  kType65 = 65,         // Counted*
  kChar = 81,           // char16_t and a terminator
  kType83 = 83,         // Counted*
  kType108 = 108,       // Counted*
  kHeapText = 110,      // char16_t*, owned; null when empty
  kObject = 111,        // Counted*: the IValeurObjetVM of a VM-visible object
  kAnsiDateText = 128,  // up to 8 char and a terminator
  kAnsiTimeText = 129,  // up to 9 char and a terminator
  kType135 = 135,       // Counted*
  kType136 = 136,       // Counted*
  kType141 = 141,       // Counted*
  kType142 = 142,       // Counted*
  kType143 = 143,       // Counted*
  kType148 = 148,       // CXChaine
  kType149 = 149,       // CXChaine
  kType150 = 150,       // 8 bytes
  kType151 = 151,       // 16 bytes
};

// A value's full code is its type in the low byte, and these flags.
inline constexpr uint16_t kNullValueFlag = 0x100;
// Only the VM sets this one; the module carries it through copies, conversions and stored blocks.
inline constexpr uint16_t kSecondValueFlag = 0x400;
inline constexpr uint16_t kValueFlags = kNullValueFlag | kSecondValueFlag;

constexpr uint16_t CodeOf(ValueType type) { return static_cast<uint16_t>(type); }
constexpr ValueType TypeOf(uint16_t code) { return static_cast<ValueType>(code & 0xFF); }

// What the value operations answer. The VM's callbacks may answer other codes, which are passed on.
inline constexpr int kValueOk = 0;
inline constexpr int kValueHasNoData = 102;
inline constexpr int kValueIsNull = 103;
inline constexpr int kValueUnsupported = 105;  // also a conversion or an operator that failed

constexpr bool IsValueFailure(int code) { return code >= 100; }

// How a payload is held, which decides what each operation does with it.
enum class PayloadKind : uint8_t {
  kNone,
  kBytes,
  kFixedText,
  kFixedAnsiText,
  kMemoryBlock,
  // The kinds from here on own something.
  kText,
  kAnsiText,
  kBuffer,
  kHeapText,
  kHeapAnsiText,
  kReference,
  kCounted,
};

struct PayloadLayout {
  PayloadKind kind = PayloadKind::kNone;
  uint8_t size = 0;  // in bytes, without a fixed text's terminator

  constexpr bool OwnsResource() const { return kind >= PayloadKind::kText; }
};

inline constexpr auto kPayloadLayouts = [] {
  using enum ValueType;
  std::array<PayloadLayout, 256> layouts{};
  const auto lay_out = [&](PayloadKind kind, uint8_t size, auto... types) {
    ((layouts[CodeOf(types)] = {kind, size}), ...);
  };
  lay_out(PayloadKind::kBytes, 1, kUInt8, kInt8);
  lay_out(PayloadKind::kBytes, 2, kUInt16, kInt16);
  lay_out(PayloadKind::kBytes, 4, kBoolean, kUInt32, kInt32, kFloat, kType14);
  lay_out(PayloadKind::kBytes, 8, kUInt64, kInt64, kReal, kDateTime, kDuration, kType150);
  lay_out(PayloadKind::kBytes, 10, kDecimal);
  lay_out(PayloadKind::kBytes, 16, kType151);
  lay_out(PayloadKind::kFixedText, 2, kChar);
  lay_out(PayloadKind::kFixedText, 16, kDateText);
  lay_out(PayloadKind::kFixedText, 18, kTimeText);
  lay_out(PayloadKind::kFixedAnsiText, 1, kAnsiChar);
  lay_out(PayloadKind::kFixedAnsiText, 8, kAnsiDateText);
  lay_out(PayloadKind::kFixedAnsiText, 9, kAnsiTimeText);
  lay_out(PayloadKind::kMemoryBlock, 2 * sizeof(void*), kMemoryBlock);
  lay_out(PayloadKind::kText, sizeof(void*), kText, kType148, kType149);
  lay_out(PayloadKind::kAnsiText, sizeof(void*), kAnsiText);
  lay_out(PayloadKind::kBuffer, sizeof(void*), kBuffer);
  lay_out(PayloadKind::kHeapText, sizeof(void*), kHeapText);
  lay_out(PayloadKind::kHeapAnsiText, sizeof(void*), kHeapAnsiText);
  lay_out(PayloadKind::kReference, sizeof(void*), kReference);
  lay_out(PayloadKind::kCounted, sizeof(void*), kTextRecord, kType50, kType65, kType83, kType108, kObject, kType135,
          kType136, kType141, kType142, kType143);
  return layouts;
}();

constexpr PayloadLayout LayoutOf(ValueType type) { return kPayloadLayouts[CodeOf(type)]; }

}  // namespace kz
