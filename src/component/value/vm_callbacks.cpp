#include "component/value/vm_callbacks.h"

namespace kz {

ConversionCallback* gpfnConversionDepassementExt = nullptr;
EndConversionCallback* gpfnFinConversion = nullptr;
IProxyObjetsVM* gpiProxyVM = nullptr;

IModuleVM::EntryPoint gpfnCanCompareEx = nullptr;
IModuleVM::EntryPoint gpfnwAjouteEx = nullptr;
IModuleVM::EntryPoint gpfnwSoustraitEx = nullptr;
IModuleVM::EntryPoint gpfnwMultiplieEx = nullptr;
IModuleVM::EntryPoint gpfnwDiviseEx = nullptr;
IModuleVM::EntryPoint gpfnwModuloEx = nullptr;
ComparisonCallback* gpfnComparaisonEx = nullptr;
ComparisonCallback* gpfnEgaliteEx = nullptr;
ComparisonCallback* gpfnSuperieurEx = nullptr;
IModuleVM::EntryPoint gpfnInferieurEx = nullptr;
IModuleVM::EntryPoint gpfnPresqueEgalEx = nullptr;
IModuleVM::EntryPoint gpfnSoupleEgalEx = nullptr;
IModuleVM::EntryPoint gpfnCommenceParEx = nullptr;
IModuleVM::EntryPoint gpfnCommenceParSoupleEx = nullptr;
IModuleVM::EntryPoint gpfnCommenceParTresSoupleEx = nullptr;
IModuleVM::EntryPoint gpfnContientEx = nullptr;
IModuleVM::EntryPoint gpfnContientSoupleEx = nullptr;
IModuleVM::EntryPoint gpfnContientTresSoupleEx = nullptr;
IModuleVM::EntryPoint gpfnTermineParEx = nullptr;
IModuleVM::EntryPoint gpfnTermineParSoupleEx = nullptr;
IModuleVM::EntryPoint gpfnTermineParTresSoupleEx = nullptr;
IModuleVM::EntryPoint gpfnETLogiqueEx = nullptr;
IModuleVM::EntryPoint gpfnOULogiqueEx = nullptr;
IModuleVM::EntryPoint gpfnNONLogiqueEx = nullptr;
IModuleVM::EntryPoint gpfnNegationEx = nullptr;
ArithmeticCallback* gpfnAdditionEx = nullptr;
IModuleVM::EntryPoint gpfnSoustractionEx = nullptr;
IModuleVM::EntryPoint gpfnMultiplicationEx = nullptr;
ArithmeticCallback* gpfnDivisionEx = nullptr;
IModuleVM::EntryPoint gpfnModuloEx = nullptr;

namespace {

bool CanBind(const IModuleVM* vm, int32_t newest_version, int32_t oldest_version) {
  return vm && newest_version >= kValueCallbacksVersion && oldest_version <= kValueCallbacksVersion;
}

template <class Function>
bool Bind(const IModuleVM& vm, std::string_view name, Function*& callback) {
  callback = vm.Find<Function>(name);
  return callback != nullptr;
}

template <auto& slot>
bool BindSlot(const IModuleVM& vm, std::string_view name) {
  return Bind(vm, name, slot);
}

// In the order of kOperatorNames.
using OperatorBinder = bool (*)(const IModuleVM& vm, std::string_view name);
constexpr std::array<OperatorBinder, kOperatorNames.size()> kOperatorSlots{
    BindSlot<gpfnCanCompareEx>,     BindSlot<gpfnwAjouteEx>,           BindSlot<gpfnwSoustraitEx>,
    BindSlot<gpfnwMultiplieEx>,     BindSlot<gpfnwDiviseEx>,           BindSlot<gpfnwModuloEx>,
    BindSlot<gpfnComparaisonEx>,    BindSlot<gpfnEgaliteEx>,           BindSlot<gpfnSuperieurEx>,
    BindSlot<gpfnInferieurEx>,      BindSlot<gpfnPresqueEgalEx>,       BindSlot<gpfnSoupleEgalEx>,
    BindSlot<gpfnCommenceParEx>,    BindSlot<gpfnCommenceParSoupleEx>, BindSlot<gpfnCommenceParTresSoupleEx>,
    BindSlot<gpfnContientEx>,       BindSlot<gpfnContientSoupleEx>,    BindSlot<gpfnContientTresSoupleEx>,
    BindSlot<gpfnTermineParEx>,     BindSlot<gpfnTermineParSoupleEx>,  BindSlot<gpfnTermineParTresSoupleEx>,
    BindSlot<gpfnETLogiqueEx>,      BindSlot<gpfnOULogiqueEx>,         BindSlot<gpfnNONLogiqueEx>,
    BindSlot<gpfnNegationEx>,       BindSlot<gpfnAdditionEx>,          BindSlot<gpfnSoustractionEx>,
    BindSlot<gpfnMultiplicationEx>, BindSlot<gpfnDivisionEx>,          BindSlot<gpfnModuloEx>,
};

}  // namespace

bool BindConversions(const IModuleVM* vm, int32_t newest_version, int32_t oldest_version) {
  QueryProxyCallback* query_proxy = nullptr;
  if (!CanBind(vm, newest_version, oldest_version) ||
      !Bind(*vm, "nConversionDepassementExt", gpfnConversionDepassementExt) ||
      !Bind(*vm, "FinConversion", gpfnFinConversion) || !Bind(*vm, "pQueryProxy", query_proxy)) {
    return false;
  }
  gpiProxyVM = static_cast<IProxyObjetsVM*>(query_proxy(IProxyObjetsVM::kProxyNumber));
  return true;
}

bool BindOperators(const IModuleVM* vm, int32_t newest_version, int32_t oldest_version) {
  if (!CanBind(vm, newest_version, oldest_version)) return false;
  for (size_t i = 0; i < kOperatorNames.size(); ++i) {
    if (!kOperatorSlots[i](*vm, kOperatorNames[i])) return false;
  }
  return true;
}

}  // namespace kz
