/*
 * Answers requests for VM entry points by name and supplies the proxy that creates and releases
 * object references. ValueCallbacks answers "pQueryProxy" itself and hands other names to
 * FindValueCallback, which maps them to the conversions and operators. InstallValueCallbacks binds
 * that same lookup for this program's own values.
 */
#include "host/vm/values/callbacks.h"

#include <algorithm>
#include <array>

#include "host/vm/values/conversion.h"
#include "host/vm/values/operators.h"

namespace kz::host {
namespace {

// A reference is its exchange form and nothing else: the form is saved in files, so it can hold no pointer.
class Reference final : public IReferenceObjetVM {
 public:
  void WriteExchangeForm(std::span<uint8_t, kExchangeFormSize> form) const override {
    std::copy(form_.begin(), form_.end(), form.begin());
  }
  int ReadExchangeForm(std::span<const uint8_t, kExchangeFormSize> form) override {
    std::copy(form.begin(), form.end(), form_.begin());
    return kValueOk;
  }
  // The cast is unchecked, so `other` must be a Reference, as the ones made by ReferenceProxy are.
  void Assign(const IReferenceObjetVM& other) override { form_ = static_cast<const Reference&>(other).form_; }
  bool IsNegative() const override { return false; }

 private:
  std::array<uint8_t, kExchangeFormSize> form_{};
};

class ReferenceProxy final : public IProxyObjetsVM {
 public:
  IReferenceObjetVM* CreateReference() override { return new Reference; }
  // The caller owns what CreateReference gave it until it is passed here, once.
  void ReleaseReference(IReferenceObjetVM* reference) override { delete static_cast<Reference*>(reference); }
};

// Stands for the operators that a module requires but never calls.
int UnusedOperator() { return kValueUnsupported; }

void* QueryProxy(int32_t number) { return number == IProxyObjetsVM::kProxyNumber ? &ObjectProxy() : nullptr; }

class ValueCallbacks final : public IModuleVM {
 public:
  EntryPoint FindEntryPoint(std::string_view name) const override {
    return name == "pQueryProxy" ? AsEntryPoint(QueryProxy) : FindValueCallback(name);
  }
};

}  // namespace

IModuleVM::EntryPoint FindValueCallback(std::string_view name) {
  if (name == "nConversionDepassementExt") return AsEntryPoint(Convert);
  if (name == "FinConversion") return AsEntryPoint(EndConversion);
  if (name == "nAdditionEx") return AsEntryPoint(Add);
  if (name == "nDivisionEx") return AsEntryPoint(Divide);
  if (name == "nComparaisonEx") return AsEntryPoint(Compare);
  if (name == "nEgaliteEx") return AsEntryPoint(Equal);
  if (name == "nSuperieurEx") return AsEntryPoint(Greater);
  // A listed operator without an implementation gets a stub that answers kValueUnsupported,
  // whereas an unlisted name gets null.
  const bool is_operator = std::find(kOperatorNames.begin(), kOperatorNames.end(), name) != kOperatorNames.end();
  return is_operator ? AsEntryPoint(UnusedOperator) : nullptr;
}

IProxyObjetsVM& ObjectProxy() {
  // Built on the first call and shared by later ones; the proxy has no state of its own.
  static ReferenceProxy proxy;
  return proxy;
}

void InstallValueCallbacks() {
  const ValueCallbacks callbacks;
  BindConversions(&callbacks, kValueCallbacksVersion, kValueCallbacksVersion);
  BindOperators(&callbacks, kValueCallbacksVersion, kValueCallbacksVersion);
}

}  // namespace kz::host
