#pragma once

#include <cstdint>
#include <span>

#include "component/object/vm_context.h"
#include "foundation/errors/error.h"
#include "foundation/text/string.h"

namespace kz {

struct DescripteurFonctionVM;

// What the VM runs functions on, and takes their errors from. It owns the proxy and ends it with Libere.
class CProxyComposante {
 public:
  // The one property of bFixePropriete.
  static constexpr uint32_t kCreatingThreadProperty = 1;

  CProxyComposante();
  CProxyComposante(const CProxyComposante&) = delete;
  CProxyComposante& operator=(const CProxyComposante&) = delete;
  virtual ~CProxyComposante() = default;

  virtual int nVersionProxy() const { return 7; }
  virtual int nGenreProxy() const { return 2; }
  virtual int nNumeroComposante() const;
  // Destroys a proxy that the module handed out.
  virtual int Libere();
  virtual const char16_t* pszNomProxy() const { return u""; }
  // Never null. An error stays in it until the next one replaces it or the VM clears it.
  virtual CXError* pclErreur() const { return error_.get(); }
  virtual void FixeValeur(uint32_t value) { value_ = value; }
  virtual int nOperation18() { return vnHook29(); }
  virtual void Operation19() { vHook30(); }
  virtual bool bFixePropriete(uint32_t property, uint32_t value);
  virtual uintptr_t InfoComposante(uint32_t field, uint32_t index) const;
  // Sets the context of the calls to come and answers the previous one.
  virtual const CallContext* pFixeContexte(const CallContext* context);
  // Each runs a hook under the context, then restores the previous one. The second tells whether no error is held.
  virtual int nExecuteAvecContexte(const CallContext& context);
  virtual bool bExecuteAvecContexte(const CallContext& context);
  virtual void Operation25(uint32_t word) { vHook33(word); }

  // The context of the running call, or null.
  const CallContext* Context() const { return context_; }
  IContexteProprieteVM* Vm() const { return context_ ? context_->vm : nullptr; }
  // The call parameters that a function hands to the operations of objects.
  CXBlocParametres CallParameters() const;
  uint32_t CreatingThread() const { return creating_thread_; }

 protected:
  virtual int vnHook29() { return 1; }
  virtual void vHook30() {}
  virtual int vnHook31(uint32_t /*position*/) { return 0; }
  virtual void vHook32(uint32_t /*position*/, uint32_t /*word4*/) {}
  virtual void vHook33(uint32_t /*word*/) {}

 private:
  const CallContext* context_ = nullptr;
  Ref<CXError> error_;
  uint32_t value_ = 0;
  uint32_t creating_thread_;
  uint32_t calling_thread_ = 0;
};

// The function proxy of this module. The body of a function is a free function that takes it first, or a method of a
// thin class constructed from it.
//
// Not final: a host links its own copy of this code, and the compiler must not bind the host's calls to that copy.
class CProxyComposanteModeles : public CProxyComposante {
 public:
  // The name of the running function; empty without context.
  CXChaine NomFonctionCourante() const;
  // Raises the error of a function that was given a control of another kind.
  void ReportWrongControl(const CXChaine& control_name);
};

// The name that the VM gives the function at that position; empty outside the table.
void GetNomFonctionVM(CXChaine& name, uint32_t position, std::span<const DescripteurFonctionVM> functions);

// Replaces the proxy's error by that one. The parameters fill the inserts of its message.
template <class... Parameters>
void SignaleErreurVM(CProxyComposante& proxy, ErrorId id, const Parameters&... parameters) {
  proxy.pclErreur()->SetErreur(id, parameters...);
}

}  // namespace kz
