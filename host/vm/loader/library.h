#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "component/descriptor/description.h"
#include "component/descriptor/type_descriptor.h"
#include "component/module/function_proxy.h"
#include "component/module/root_proxy.h"
#include "component/object/collection.h"
#include "component/object/type_handles.h"
#include "host/vm/loader/shared_library.h"
#include "host/vm/marshalling/failure.h"
#include "host/vm/vm.h"

namespace kz::host {

// The library, loaded and started on a VM for as long as this lives, and driven through its description alone:
//
//   const Value marker = library.Create(registration::kMarqueur);
//   library.Set(marker, 271, 7);
//   const std::u16string command = library.Call(79, {3, library.Get(marker, 271)}).AsText();
//
// Whatever fails throws Failure: an error of the library, an unknown number, arguments that fit no overload. A warning
// goes to the VM. Release every object of the library before this ends.
class Library {
 public:
  using Values = std::vector<Value>;

  // What a function answered, and the error it left, raised or not.
  struct Outcome {
    Value result;
    CXError error;
  };

  explicit Library(Vm& vm, const std::string& path = SharedLibrary::DefaultPath());
  ~Library();

  Vm& vm() const { return vm_; }
  const SharedLibrary& exports() const { return exports_; }
  CProxyComposanteModeles& function_proxy() const { return *function_proxy_; }
  // A new one.
  Ref<IProxyModeles> RootProxy() const;

  std::span<const DescripteurFonctionVM> functions() const;
  std::span<const DescripteurConstanteVM> constants() const;
  std::span<const DescripteurTypeVM* const> types() const;
  std::span<const char* const> referenced_types() const;
  const DescripteurFonctionVM& FindFunction(uint32_t number) const;

  // Runs the overload that the arguments fit best; of two that fit as well, the first.
  Value Call(uint32_t number, const Values& arguments = {});
  // The same, but an error of the library comes back with the neutral result.
  Outcome TryCall(uint32_t number, const Values& arguments = {});
  // Runs the overload with that index.
  Outcome TryOverload(uint32_t number, size_t overload, const Values& arguments = {});

  // The empty value when the constructor answers no object.
  Value Create(std::string_view registration, const Values& arguments = {});
  void Copy(const Value& target, const Value& source);
  void Reset(const Value& object);

  Value Get(const Value& object, uint32_t property);
  // An object is first assigned to the one that the property holds, as in the language.
  void Set(const Value& object, uint32_t property, const Value& value);
  Ref<ICollectionVM> Member(const Value& object, uint32_t member);
  // The objects of a member, by index.
  Values Items(const Value& object, uint32_t member);

 private:
  // Counts one use and one start, and takes both back when it ends.
  class Session {
   public:
    Session(const SharedLibrary& exports, Vm& vm);
    ~Session();

   private:
    const SharedLibrary& exports_;
  };

  struct ProxyDeleter {
    void operator()(CProxyComposanteModeles* proxy) const { proxy->Libere(); }
  };

  template <class Record>
  std::span<const Record> Table(DescriptionField records, DescriptionField count) const;
  TypeHandle ObjectTypeOf(uint32_t type_code) const;
  // The worst fit first, then the sum of them all; 0 when the arguments do not fit.
  int Score(std::span<const Value> arguments, std::span<const uint32_t> type_codes) const;
  template <class Entry>
  const OverloadRecord<Entry>& Choose(std::span<const OverloadRecord<Entry>> overloads, const Values& arguments,
                                      const std::string& name) const;
  Outcome Run(const DescripteurFonctionVM& function, const SurchargeFonctionVM& overload, const Values& arguments);
  Ref<IValeurObjetVM> Construct(const DescripteurTypeVM& type, const Values& arguments) const;
  // Runs `entry(native object, call parameters, error)` and answers what a getter handed to the VM.
  template <class Entry>
  Value Access(const Value& object, Entry entry);
  template <class Entry>
  Value Access(IValeurObjetVM* object, Entry entry);
  // Leaves in `error` what makes the call that just ended a failure.
  void Settle(CXError& error);

  Vm& vm_;
  SharedLibrary exports_;
  Session session_;
  std::unique_ptr<CProxyComposanteModeles, ProxyDeleter> function_proxy_;
};

}  // namespace kz::host
