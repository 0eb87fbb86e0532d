#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/vm/vm.h"

// What every fuzzer shares. Each one defines LLVMFuzzerTestOneInput and Seeds; this library defines
// LLVMFuzzerInitialize, which installs the host's services and, when KZ_FUZZ_SEEDS names a folder, writes the seeds
// there.
namespace kz::fuzz {

// The inputs that the corpus starts from, made with the system's own writers where it has them.
std::vector<std::string> Seeds();

// The stand-in VM, with the standard components, and with the function proxy inside a call.
host::Vm& TheVm();

// The input, cut into a leading selector byte and the rest.
struct Selected {
  uint8_t choice = 0;
  std::span<const uint8_t> rest;
};
inline Selected Select(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  return {data[0], {data + 1, size - 1}};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A seed that starts with a selector byte.
inline std::string Tagged(uint8_t choice, std::string_view rest) {
  return std::string(1, char(choice)) + std::string(rest);
}

}  // namespace kz::fuzz
