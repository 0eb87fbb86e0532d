#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace kz {

// The bytes of a value, as the module and the VM exchange them. The ValueType that travels with a payload says what it
// holds. Copying a payload copies the bytes only, so it moves whatever they own.
struct ValuePayload {
  static constexpr size_t kSize = 24;

  template <class T>
  static ValuePayload Of(const T& plain) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kSize);
    ValuePayload payload;
    std::memcpy(payload.bytes, &plain, sizeof(T));
    return payload;
  }

  // A copy of the number, pointer or plain record held.
  template <class T>
  T As() const {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kSize);
    T plain;
    std::memcpy(static_cast<void*>(&plain), bytes, sizeof(T));
    return plain;
  }

  // The string, or the first character of the fixed text, where it lies. Zero bytes are an empty one.
  template <class T>
  T& InPlace() {
    return *std::launder(reinterpret_cast<T*>(bytes));
  }
  template <class T>
  const T& InPlace() const {
    return *std::launder(reinterpret_cast<const T*>(bytes));
  }

  alignas(8) uint8_t bytes[kSize]{};
};

// The payload of ValueType::kMemoryBlock.
struct MemoryBlock {
  const uint8_t* address;
  size_t size;
};

}  // namespace kz
