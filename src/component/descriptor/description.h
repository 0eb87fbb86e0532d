#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "component/descriptor/function_descriptor.h"

namespace kz {

struct DescripteurTypeVM;

// Everything that the module offers to the VM.
struct DescriptionComposante {
  using Texts = std::array<const char16_t*, 3>;

  // The size that the record states for itself, by which the VM knows its revision.
  uint32_t size = 116;
  const DescriptionComposante* next = nullptr;
  Texts second_texts{u"", u"", u""};
  Texts first_texts{u"", u"", u""};
  std::span<const DescripteurFonctionVM> functions;
  std::span<const DescripteurConstanteVM> constants;
  // The registration texts that type codes refer to by position.
  std::span<const char* const> referenced_types;
  std::span<const DescripteurTypeVM* const> types;
  // Only the VM reads it.
  std::span<const std::byte> block;
  CProxyComposanteModeles* (*create_function_proxy)() = nullptr;
  uint32_t component = 0;
  uint32_t field44 = 2;
  uint32_t field2 = 477;
  uint32_t field3 = 1;
};

// What InfoComposante can be asked for. Any other field answers 0.
enum class DescriptionField : uint32_t {
  kField0 = 0,
  kComponent = 1,
  kField2 = 2,
  kField3 = 3,
  kFirstText = 4,
  kConstants = 23,
  kConstantCount = 24,
  kTypes = 29,
  kTypeCount = 30,
  kReferencedTypes = 31,
  kReferencedTypeCount = 32,
  kFunctions = 33,
  kFunctionCount = 34,
  kSecondText = 39,
  kBlock = 40,
  kBlockSize = 41,
  kField44 = 44,
  kDescription = 45,
};

// The head of the chain of descriptions. The library links its own in when it is loaded.
extern const DescriptionComposante* gpDescriptionsComposantes;

// The body of the export InfoComposante: a number or an address from the head of the chain, 0 without one. The index
// chooses among the texts; past the last it gives the empty text.
uintptr_t ReadDescription(uint32_t field, uint32_t index) noexcept;

}  // namespace kz
