#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "component/value/payload.h"
#include "component/value/value_type.h"
#include "component/value/vm_module.h"

// What values ask of the VM: conversions, operators and references to its objects. While a callback is not bound, the
// operations that need it answer kValueUnsupported.

namespace kz {

// What a value of type kReference holds. It belongs to the VM.
class IReferenceObjetVM {
 public:
  static constexpr size_t kExchangeFormSize = 18;

  virtual void WriteExchangeForm(std::span<uint8_t, kExchangeFormSize> form) const = 0;
  // Answers a value code.
  virtual int ReadExchangeForm(std::span<const uint8_t, kExchangeFormSize> form) = 0;
  // Refers to the object that the other refers to.
  virtual void Assign(const IReferenceObjetVM& other) = 0;
  virtual bool IsNegative() const = 0;

 protected:
  ~IReferenceObjetVM() = default;
};

// Makes and releases references. The VM's "pQueryProxy" answers it for kProxyNumber.
class IProxyObjetsVM {
 public:
  static constexpr int32_t kProxyNumber = 102;

  // A reference to no object.
  virtual IReferenceObjetVM* CreateReference() = 0;
  virtual void ReleaseReference(IReferenceObjetVM* reference) = 0;

 protected:
  ~IProxyObjetsVM() = default;
};

// "pQueryProxy".
using QueryProxyCallback = void*(int32_t number);

// "nConversionDepassementExt": on success `result` holds a payload of type `to`, which the caller gives back to
// "FinConversion" or takes over.
using ConversionCallback = int(const ValuePayload& source, ValueType from, ValuePayload& result, ValueType to,
                               bool in_place, uint32_t option);
using EndConversionCallback = void(ValuePayload& result, ValueType type);

// "nAdditionEx", "nDivisionEx": on success the caller takes over `result`.
using ArithmeticCallback = int(const ValuePayload& left, ValueType left_type, const ValuePayload& right,
                               ValueType right_type, ValuePayload& result, ValueType& result_type);
// "nComparaisonEx", "nEgaliteEx", "nSuperieurEx": these receive the full codes.
using ComparisonCallback = int(const ValuePayload& left, uint16_t left_code, const ValuePayload& right,
                               uint16_t right_code, int32_t& answer);

// The operators that a VM must have, in the order in which they are looked up.
inline constexpr auto kOperatorNames = std::to_array<std::string_view>({"bCanCompareEx",
                                                                        "wAjouteEx",
                                                                        "wSoustraitEx",
                                                                        "wMultiplieEx",
                                                                        "wDiviseEx",
                                                                        "wModuloEx",
                                                                        "nComparaisonEx",
                                                                        "nEgaliteEx",
                                                                        "nSuperieurEx",
                                                                        "nInferieurEx",
                                                                        "nPresqueEgalEx",
                                                                        "nSoupleEgalEx",
                                                                        "nCommenceParEx",
                                                                        "nCommenceParSoupleEx",
                                                                        "nCommenceParTresSoupleEx",
                                                                        "nContientEx",
                                                                        "nContientSoupleEx",
                                                                        "nContientTresSoupleEx",
                                                                        "nTermineParEx",
                                                                        "nTermineParSoupleEx",
                                                                        "nTermineParTresSoupleEx",
                                                                        "nETLogiqueEx",
                                                                        "nOULogiqueEx",
                                                                        "nNONLogiqueEx",
                                                                        "nNegationEx",
                                                                        "nAdditionEx",
                                                                        "nSoustractionEx",
                                                                        "nMultiplicationEx",
                                                                        "nDivisionEx",
                                                                        "nModuloEx"});

extern ConversionCallback* gpfnConversionDepassementExt;
extern EndConversionCallback* gpfnFinConversion;
extern IProxyObjetsVM* gpiProxyVM;

// One slot for each operator, named after it. The word forms keep their letter, since "wModuloEx" and "nModuloEx"
// would otherwise share one. Only the five typed ones are ever called.
extern IModuleVM::EntryPoint gpfnCanCompareEx;
extern IModuleVM::EntryPoint gpfnwAjouteEx;
extern IModuleVM::EntryPoint gpfnwSoustraitEx;
extern IModuleVM::EntryPoint gpfnwMultiplieEx;
extern IModuleVM::EntryPoint gpfnwDiviseEx;
extern IModuleVM::EntryPoint gpfnwModuloEx;
extern ComparisonCallback* gpfnComparaisonEx;
extern ComparisonCallback* gpfnEgaliteEx;
extern ComparisonCallback* gpfnSuperieurEx;
extern IModuleVM::EntryPoint gpfnInferieurEx;
extern IModuleVM::EntryPoint gpfnPresqueEgalEx;
extern IModuleVM::EntryPoint gpfnSoupleEgalEx;
extern IModuleVM::EntryPoint gpfnCommenceParEx;
extern IModuleVM::EntryPoint gpfnCommenceParSoupleEx;
extern IModuleVM::EntryPoint gpfnCommenceParTresSoupleEx;
extern IModuleVM::EntryPoint gpfnContientEx;
extern IModuleVM::EntryPoint gpfnContientSoupleEx;
extern IModuleVM::EntryPoint gpfnContientTresSoupleEx;
extern IModuleVM::EntryPoint gpfnTermineParEx;
extern IModuleVM::EntryPoint gpfnTermineParSoupleEx;
extern IModuleVM::EntryPoint gpfnTermineParTresSoupleEx;
extern IModuleVM::EntryPoint gpfnETLogiqueEx;
extern IModuleVM::EntryPoint gpfnOULogiqueEx;
extern IModuleVM::EntryPoint gpfnNONLogiqueEx;
extern IModuleVM::EntryPoint gpfnNegationEx;
extern ArithmeticCallback* gpfnAdditionEx;
extern IModuleVM::EntryPoint gpfnSoustractionEx;
extern IModuleVM::EntryPoint gpfnMultiplicationEx;
extern ArithmeticCallback* gpfnDivisionEx;
extern IModuleVM::EntryPoint gpfnModuloEx;

// The version of these callbacks that the module speaks.
inline constexpr int32_t kValueCallbacksVersion = 2;

// The bodies of the exports bInitQMConvFromVM and bInitQMCalcFromVM. The VM gives the newest and the oldest version it
// speaks. Both fail at the first missing name, and what was found before it stays bound.
bool BindConversions(const IModuleVM* vm, int32_t newest_version, int32_t oldest_version);
bool BindOperators(const IModuleVM* vm, int32_t newest_version, int32_t oldest_version);

}  // namespace kz
