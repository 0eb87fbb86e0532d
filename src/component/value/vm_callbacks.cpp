#include "component/value/vm_callbacks.h"

namespace kz {

ConversionCallback* gpfnConversionDepassementExt = nullptr;
EndConversionCallback* gpfnFinConversion = nullptr;
IProxyObjetsVM* gpiProxyVM = nullptr;

ComparisonCallback* gpfnComparaisonEx = nullptr;
ComparisonCallback* gpfnEgaliteEx = nullptr;
ComparisonCallback* gpfnSuperieurEx = nullptr;
ArithmeticCallback* gpfnAdditionEx = nullptr;
ArithmeticCallback* gpfnDivisionEx = nullptr;

namespace {

bool CanBind(const IModuleVM* vm, int32_t newest_version, int32_t oldest_version) {
  return vm && newest_version >= kValueCallbacksVersion && oldest_version <= kValueCallbacksVersion;
}

template <class Function>
bool Bind(const IModuleVM& vm, std::string_view name, Function*& callback) {
  callback = vm.Find<Function>(name);
  return callback != nullptr;
}

bool BindOperator(const IModuleVM& vm, std::string_view name) {
  if (name == "nComparaisonEx") return Bind(vm, name, gpfnComparaisonEx);
  if (name == "nEgaliteEx") return Bind(vm, name, gpfnEgaliteEx);
  if (name == "nSuperieurEx") return Bind(vm, name, gpfnSuperieurEx);
  if (name == "nAdditionEx") return Bind(vm, name, gpfnAdditionEx);
  if (name == "nDivisionEx") return Bind(vm, name, gpfnDivisionEx);
  // The others are never called; they only have to exist.
  return vm.FindEntryPoint(name) != nullptr;
}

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
  for (const std::string_view name : kOperatorNames) {
    if (!BindOperator(*vm, name)) return false;
  }
  return true;
}

}  // namespace kz
