#pragma once

#include "component/object/object_interfaces.h"
#include "component/object/operation.h"
#include "component/object/type_handles.h"

namespace kz {

// The layer that every object the VM can hold carries. Derive from it through VmObject.
//
// The interfaces are virtual bases, so an interface of a model may extend them.
class CXObjetBase : public virtual IDescripteurObjetVM, public virtual IObjetVM, public virtual IValeurObjetVM {
 public:
  CXObjetBase(const CXObjetBase&) = delete;
  CXObjetBase& operator=(const CXObjetBase&) = delete;

  size_t nTailleBis() const override { return nTaille(); }

  Ref<IObjetVM> pclAddRefSoi() override { return this; }
  Ref<IValeurObjetVM> piValeur() override { return this; }
  bool bMemeObjet(IObjetVM* other) override;

  Ref<IObjetVM> piObjet() override { return this; }
  CXObjetBase* pclObjet() override { return this; }
  IObjetHoteVM* pclObjetHote() const override { return host_object_.get(); }
  void FixeObjetHote(IObjetHoteVM* host_object) override { host_object_ = host_object; }
  IValeurObjetVM* piSoi() override { return this; }
  bool bConvertit(CXObjetBase*& converted, TypeHandle type, const CXBlocParametres* call, CXError* error) override;
  CXObjetBase* pclPourType(TypeHandle type) override { return type == hTypeVM() ? this : nullptr; }
  bool bEstSoi(const IValeurObjetVM* other) const override { return other == this; }
  int nCreeParHote(const CXBlocParametres* call, CXError* error, Ref<IValeurObjetVM>& created) override;
  // Copies nothing.
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;
  uintptr_t nAppelHote4(uintptr_t first, uintptr_t second, uintptr_t third) override;
  uintptr_t nAppelHote3(std::span<const uintptr_t> arguments) override;

  // Obtains the host object from the type registry, once. False when the VM has none for this object.
  bool _bAssureObjetHote();

 protected:
  CXObjetBase() = default;

 private:
  Ref<IObjetHoteVM> host_object_;
};

// The base of the class `Self` of the VM type whose handle is `kType`:
//
//   class CRappel final : public VmObject<CRappel, ghTypeRappel> {
//    public:
//     void CopieValeurVM(const CRappel& source);
//     CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
//       return AssignWith<&CRappel::CopieValeurVM>(call, error, source);
//     }
//   };
//
// `Base` is CXObjetBase, or a layer over it that several types share.
template <class Self, TypeHandle& kType, class Base = CXObjetBase>
class VmObject : public Base {
 public:
  using Base::Base;

  // The value as an object of this type, or null when it is null or of another type.
  static Self* From(IValeurObjetVM* value) { return dynamic_cast<Self*>(value); }

  size_t nTaille() const override { return sizeof(Self); }
  TypeHandle hTypeVM() const override { return kType; }

 protected:
  template <auto kCopy>
  CXObjetBase* AssignWith(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
    return CallCopy<kCopy>(static_cast<Self&>(*this), call, error, source) ? source.pclObjet() : nullptr;
  }
};

}  // namespace kz
