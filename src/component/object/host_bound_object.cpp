#include "component/object/host_bound_object.h"

#include "component/object/type_registry.h"

namespace kz {

ILiaisonHote* CObjetHoteLie::piInterfaceHote() {
  if (!host_interface_ && TypeRegistry()) host_interface_ = TypeRegistry()->HostInterfaceOf(*this);
  return host_interface_.get();
}

int CObjetHoteLie::nAppelAvecCookie(Counted* element, std::u16string_view source, std::u16string_view expression,
                                    CXError* error) {
  ILiaisonHote* const host = piInterfaceHote();
  return host ? host->Bind(element, source, expression, cookie_, error) : 0;
}

int CObjetHoteLie::nAppelSansCookie(Counted* element, CXValeur& value, CXError* error) {
  return host_interface_ ? host_interface_->Evaluate(element, value, error, 0) : 1;
}

void CObjetHoteLie::Libere() {
  if (host_interface_) host_interface_->EndBinding();
  host_interface_ = nullptr;
}

}  // namespace kz
