#pragma once

#include <cstdint>
#include <span>

namespace kz {

class CProxyComposanteModeles;

// Takes the results of functions.
class IResultatVM {
 public:
  // `address` points to the result in the form that the type code gives. The VM copies or shares a text, and takes
  // over the reference of an array or an object.
  virtual void Store(uintptr_t cookie, const void* address, uint32_t type_code) = 0;

 protected:
  ~IResultatVM() = default;
};

// Where the result of a call goes.
struct ReturnSlot {
  IResultatVM* receiver = nullptr;
  uintptr_t cookie = 0;
};

// One address for each parameter of the signature. Nothing is checked: the VM chose the overload.
using ArgumentArray = const void* const*;

// Runs one overload and answers 0. A failure is left in the proxy's error object.
using FunctionStub = uint32_t(const ReturnSlot& slot, CProxyComposanteModeles& proxy, ArgumentArray arguments);

// One overload of a function or of a constructor.
template <class Entry>
struct OverloadRecord {
  Entry* entry = nullptr;
  // The code of the result, those of the parameters, then 0.
  const uint32_t* signature = nullptr;
  // The number of parameters in the low byte.
  uint32_t parameter_word = 0;

  constexpr uint32_t result() const { return signature[0]; }
  constexpr std::span<const uint32_t> parameters() const { return {signature + 1, parameter_word & 0xFF}; }
};

using SurchargeFonctionVM = OverloadRecord<FunctionStub>;

struct DescripteurFonctionVM {
  uint32_t number = 0;
  uint32_t flags = 0;
  uint32_t kind = 0;
  // From the high byte down: the number of overloads, the component number, and two bytes of position in the table.
  uint32_t packed = 0;
  const SurchargeFonctionVM* first_overload = nullptr;

  static constexpr uint32_t Pack(uint32_t overload_count, uint32_t component, uint32_t position) {
    return overload_count << 24 | component << 16 | position;
  }
  constexpr uint32_t position() const { return packed & 0xFFFF; }
  constexpr std::span<const SurchargeFonctionVM> overloads() const { return {first_overload, packed >> 24}; }
};

struct [[gnu::packed]] DescripteurConstanteVM {
  uint32_t number = 0;
  // The names live in the VM.
  uint32_t name_id = 0;
  uint32_t reserved = 0;
  uint32_t flags = 0;
  uint32_t kind = 0x81;
  int32_t value = 0;
  uint16_t trailer = 0x846;
};
static_assert(sizeof(DescripteurConstanteVM) == 26);

}  // namespace kz
