/*
 * Keeps the VM's types by registration name and collects the errors reported to it. Each native
 * object can be given a HostObject, which writes into the registry's list of errors until
 * TakeReportedErrors empties it. The registry must therefore outlive the host objects it makes.
 */
#include "host/vm/registry/type_registry.h"

namespace kz::host {
namespace {

class HostObject final : public IObjetHoteVM {
 public:
  HostObject(IValeurObjetVM& native, std::vector<CXError>& reported_errors)
      : native_(native), reported_errors_(reported_errors) {}

  uintptr_t nOperation3(std::span<const uintptr_t>) override { return 0; }
  uintptr_t nOperation4(uintptr_t, uintptr_t, uintptr_t) override { return 0; }

  bool bConvertit(CXObjetBase*& converted, TypeHandle type, const CXBlocParametres*, CXError*) override {
    // The native object itself finds its form for the type; null means that it has none, and the
    // conversion fails.
    converted = native_.pclPourType(type);
    return converted != nullptr;
  }

  Ref<IValeurObjetVM> Create(IValeurObjetVM&, TypeHandle, size_t, const CXBlocParametres*, CXError*) override {
    return nullptr;
  }

  void ReportError(IContexteProprieteVM*, int, const CXError& error) override { reported_errors_.push_back(error); }
  void HandOver() override {}

 private:
  // Not counted: it owns this object.
  IValeurObjetVM& native_;
  // Refers to the registry's own list, not a copy.
  std::vector<CXError>& reported_errors_;
};

}  // namespace

TypeRecord& VmTypeRegistry::Register(std::string_view registration, TypeRecord::Creator create) {
  // A std::map never moves its entries, so the address serves as a handle until Unregister.
  // Registering a known name again replaces its creator, even by an empty one, but keeps its
  // descriptor.
  TypeRecord& type = types_[std::string(registration)];
  type.registration = registration;
  type.create = std::move(create);
  return type;
}

void VmTypeRegistry::Unregister(std::string_view registration) { types_.erase(std::string(registration)); }

void VmTypeRegistry::ReportFailure(CXError* error, int code, int, int) {
  // The error may be null; the report then carries kNone with the code.
  failure_reports_.push_back({error ? error->Id() : ErrorId::kNone, code});
}

Ref<IObjetHoteVM> VmTypeRegistry::HostObjectOf(IValeurObjetVM& value) {
  return MakeRef<HostObject>(value, reported_errors_);
}

TypeHandle VmTypeRegistry::FindType(std::string_view registration, CXError*) {
  const auto found = types_.find(registration);
  return found == types_.end() ? nullptr : &found->second;
}

}  // namespace kz::host
