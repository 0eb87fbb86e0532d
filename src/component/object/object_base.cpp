#include "component/object/object_base.h"

namespace kz {

bool CXObjetBase::bMemeObjet(IObjetVM* other) { return other && other->piValeur() == this; }

bool CXObjetBase::bConvertit(CXObjetBase*& converted, TypeHandle type, const CXBlocParametres* call, CXError* error) {
  converted = nullptr;
  if (host_object_) return host_object_->bConvertit(converted, type, call, error);
  converted = pclPourType(type);
  return converted != nullptr;
}

int CXObjetBase::nCreeParHote(const CXBlocParametres* call, CXError* error, Ref<IValeurObjetVM>& created) {
  created = _bAssureObjetHote() ? host_object_->Create(*this, hTypeVM(), nTaille(), call, error) : nullptr;
  return 0;
}

CXObjetBase* CXObjetBase::nAffecte(const CXBlocParametres*, CXError*, IValeurObjetVM& source) {
  return source.pclObjet();
}

uintptr_t CXObjetBase::nAppelHote4(uintptr_t first, uintptr_t second, uintptr_t third) {
  // The host takes the last two the other way round.
  return _bAssureObjetHote() ? host_object_->nOperation4(first, third, second) : 0;
}

uintptr_t CXObjetBase::nAppelHote3(std::span<const uintptr_t> arguments) {
  return _bAssureObjetHote() ? host_object_->nOperation3(arguments) : 0;
}

bool CXObjetBase::_bAssureObjetHote() {
  if (!host_object_ && TypeRegistry()) host_object_ = TypeRegistry()->HostObjectOf(*this);
  return static_cast<bool>(host_object_);
}

}  // namespace kz
