#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "component/object/host_bound_object.h"
#include "component/object/object_interfaces.h"
#include "foundation/errors/error.h"

namespace kz {

struct DescripteurTypeVM;

// A type's handle is the address of its record.
struct TypeRecord {
  using Creator = std::function<Ref<IValeurObjetVM>()>;

  std::string registration;
  // Empty for a type that cannot be constructed.
  Creator create;
  // Set for a model type while the library is loaded.
  const DescripteurTypeVM* descriptor = nullptr;
};

}  // namespace kz

namespace kz::host {

class VmTypeRegistry final : public IRegistreTypes {
 public:
  using Binder = std::function<Ref<ILiaisonHote>(CObjetHoteLie&)>;

  struct FailureReport {
    ErrorId id;
    int code;
  };

  // Adds the type, or gives a known one that creator. A type's handle never changes.
  TypeRecord& Register(std::string_view registration, TypeRecord::Creator create = {});
  template <class Object>
  TypeRecord& Register(std::string_view registration) {
    return Register(registration, [] { return Ref<IValeurObjetVM>(MakeRef<Object>()); });
  }
  // The type's handle dangles afterwards.
  void Unregister(std::string_view registration);
  // What makes the host's side of a CObjetHoteLie. Without one, no such object can bind.
  void SetBinder(Binder binder) { binder_ = std::move(binder); }
  void SetVersion(uint32_t version) { version_ = version; }

  // The errors that objects reported through their host object since the last time they were taken.
  std::vector<CXError> TakeReportedErrors() { return std::exchange(reported_errors_, {}); }
  const std::vector<FailureReport>& failure_reports() const { return failure_reports_; }

  void ReportFailure(CXError* error, int code, int first_detail, int second_detail) override;
  uint32_t Version() const override { return version_; }
  Ref<IObjetHoteVM> HostObjectOf(IValeurObjetVM& value) override;
  Ref<ILiaisonHote> HostInterfaceOf(CObjetHoteLie& object) override { return binder_ ? binder_(object) : nullptr; }
  TypeHandle FindType(std::string_view registration, CXError* error = nullptr) override;

 private:
  uint32_t version_ = 2;
  std::map<std::string, TypeRecord, std::less<>> types_;
  Binder binder_;
  std::vector<CXError> reported_errors_;
  std::vector<FailureReport> failure_reports_;
};

// A new object of the type; null without type or when it cannot be constructed.
inline Ref<IValeurObjetVM> Instantiate(TypeHandle type) { return type && type->create ? type->create() : nullptr; }

}  // namespace kz::host
