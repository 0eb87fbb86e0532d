#pragma once

#include <cstdint>
#include <type_traits>

#include "foundation/text/ascii.h"
#include "foundation/text/text_view.h"

namespace kz {

// The order of a table's walk follows from these hashes, so their values are fixed. Case is that of ASCII alone.

// The sum of the code units, as they are or in upper case.
uint32_t nHacheTexte(TextView text);
uint32_t nHacheTexteSansCasse(TextView text);
// DJB2 over the bytes taken as signed, or over the code units.
uint32_t nHacheDjb2(AnsiView text);
uint32_t nHacheDjb2(TextView text);
// DJB2 over the bytes in upper case, each sign-extended to 16 bits.
uint32_t nHachageTexteSansCasse(AnsiView text);

// A key policy tells a hash table how to treat its keys: static Hash(key) and Equal(stored key, key). Equal keys must
// have equal hashes.

// Integers, enumerations and pointers.
struct ScalarKeys {
  template <class T>
  static uint32_t Hash(T key) {
    if constexpr (std::is_pointer_v<T>) {
      return Hash(reinterpret_cast<uintptr_t>(key));
    } else {
      const auto bits = static_cast<uint64_t>(key);
      return static_cast<uint32_t>(bits >> 32 ^ bits);
    }
  }
  template <class T>
  static bool Equal(T stored, std::type_identity_t<T> key) {
    return stored == key;
  }
};

// Wide texts, compared exactly.
struct TextKeys {
  static uint32_t Hash(TextView key) { return nHacheDjb2(key); }
  static bool Equal(TextView stored, TextView key) { return stored == key; }
};

// Wide texts hashed by their sum. Similar keys collide, so these are for small tables whose order shows.
struct SummedTextKeys : TextKeys {
  static uint32_t Hash(TextView key) { return nHacheTexte(key); }
};
struct CaselessSummedTextKeys {
  static uint32_t Hash(TextView key) { return nHacheTexteSansCasse(key); }
  static bool Equal(TextView stored, TextView key) { return ascii::EqualIgnoringCase(stored, key); }
};

// 8-bit texts.
struct ByteTextKeys {
  static uint32_t Hash(AnsiView key) { return nHacheDjb2(key); }
  static bool Equal(AnsiView stored, AnsiView key) { return stored == key; }
};
struct CaselessByteTextKeys {
  static uint32_t Hash(AnsiView key) { return nHachageTexteSansCasse(key); }
  static bool Equal(AnsiView stored, AnsiView key) { return ascii::EqualIgnoringCase(stored, key); }
};

}  // namespace kz
