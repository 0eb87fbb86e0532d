#pragma once

#include <cstdint>

// The type codes of signatures and of property rows. The numbering is the VM's.
namespace kz::code {

inline constexpr uint32_t kNoResult = 0;
inline constexpr uint32_t kBoolean = 1;
inline constexpr uint32_t kInteger = 8;
inline constexpr uint32_t kReal = 0xC;
inline constexpr uint32_t kAnsiString = 0x13;
inline constexpr uint32_t kDate = 0x1A;
inline constexpr uint32_t kRecord = 0x1E;
inline constexpr uint32_t kValue = 0x1F;
inline constexpr uint32_t kDocumentControl = 0x2E;
inline constexpr uint32_t kControl = 0x39;
inline constexpr uint32_t kValue49 = 0x49;
inline constexpr uint32_t kAnyText = 0x4E;
inline constexpr uint32_t kObject = 0x6F;
inline constexpr uint32_t kArray = 0x70;
inline constexpr uint32_t kString79 = 0x79;
inline constexpr uint32_t kText7A = 0x7A;
inline constexpr uint32_t kString7E = 0x7E;
inline constexpr uint32_t kText7F = 0x7F;
inline constexpr uint32_t kString82 = 0x82;
inline constexpr uint32_t kText83 = 0x83;
inline constexpr uint32_t kReference = 0x85;
inline constexpr uint32_t kValue91 = 0x91;
// An integer that is one of the component's constants.
inline constexpr uint32_t kConstant = 0x208;

// The language lets the caller leave such a parameter out; the VM passes a value all the same.
inline constexpr uint32_t kOptional = 0x8000;
inline constexpr uint32_t kOptionalDate = kOptional | kDate;
inline constexpr uint32_t kOptionalText = kOptional | kText83;

// An object, or a reference to one, whose type is that entry (from 1) of the referenced-type list.
constexpr uint32_t ObjectOfType(uint32_t entry) { return entry << 16 | kObject; }
constexpr uint32_t ReferenceToType(uint32_t entry) { return entry << 16 | kReference; }
// 0 stands for any type.
constexpr uint32_t TypeEntryOf(uint32_t code) { return code >> 16; }
constexpr uint32_t BaseOf(uint32_t code) { return code & 0xFF; }

// What lies at the address of an argument or of a result.
enum class Passing {
  kNothing,
  kBoolean,     // uint32_t
  kInteger,     // int32_t
  kReal,        // double
  kDate,        // CXDateHeure
  kText,        // const char16_t*, terminated or null
  kString,      // CXChaine
  kAnsiString,  // CXChaineAnsi
  kAnyText,     // AnyText
  kValue,       // CXValeur
  kControl,     // IControleHote*
  // A result of these three kinds brings a reference for the VM, and may be null.
  kRecord,  // CXFicheTextes*
  kArray,   // ITableauVM*
  kObject,  // CXObjetBase* as an argument, IValeurObjetVM* as a result
};

constexpr Passing PassingOf(uint32_t code) {
  switch (BaseOf(code)) {
    case kBoolean: return Passing::kBoolean;
    case kInteger: return Passing::kInteger;
    case kReal: return Passing::kReal;
    case kDate: return Passing::kDate;
    case kText7A:
    case kText7F:
    case kText83: return Passing::kText;
    case kString79:
    case kString7E:
    case kString82: return Passing::kString;
    case kAnsiString: return Passing::kAnsiString;
    case kAnyText: return Passing::kAnyText;
    case kValue:
    case kValue49:
    case kValue91: return Passing::kValue;
    case kControl:
    case kDocumentControl: return Passing::kControl;
    case kRecord: return Passing::kRecord;
    case kArray: return Passing::kArray;
    case kObject:
    case kReference: return Passing::kObject;
    default: return Passing::kNothing;
  }
}

}  // namespace kz::code
