#include "component/module/function_proxy.h"

#include <utility>

#include "component/descriptor/description.h"
#include "component/module/host_state.h"
#include "foundation/platform/thread_id.h"

namespace kz {

CProxyComposante::CProxyComposante() : error_(MakeRef<CXError>()), creating_thread_(CurrentThreadId()) {}

int CProxyComposante::nNumeroComposante() const { return kComponentNumber; }

int CProxyComposante::Libere() {
  delete this;
  return 0;
}

bool CProxyComposante::bFixePropriete(uint32_t property, uint32_t value) {
  if (property != kCreatingThreadProperty) return false;
  creating_thread_ = value;
  return true;
}

uintptr_t CProxyComposante::InfoComposante(uint32_t field, uint32_t index) const {
  return ReadDescription(field, index);
}

const CallContext* CProxyComposante::pFixeContexte(const CallContext* context) {
  calling_thread_ = CurrentThreadId();
  return std::exchange(context_, context);
}

int CProxyComposante::nExecuteAvecContexte(const CallContext& context) {
  const CallContext* const previous = pFixeContexte(&context);
  const int answer = vnHook31(context.position);
  pFixeContexte(previous);
  return answer;
}

bool CProxyComposante::bExecuteAvecContexte(const CallContext& context) {
  const CallContext* const previous = pFixeContexte(&context);
  vHook32(context.position, context.word4);
  pFixeContexte(previous);
  return !error_->IsRaised();
}

CXBlocParametres CProxyComposante::CallParameters() const {
  return CXBlocParametres(Vm(), const_cast<CallContext*>(context_));
}

CXChaine CProxyComposanteModeles::NomFonctionCourante() const {
  CXChaine name;
  if (Context() && gpDescriptionsComposantes) {
    GetNomFonctionVM(name, Context()->position, gpDescriptionsComposantes->functions);
  }
  return name;
}

void CProxyComposanteModeles::ReportWrongControl(const CXChaine& control_name) {
  SignaleErreurVM(*this, ErrorId::kControlHasNoModel, NomFonctionCourante(), control_name);
}

void GetNomFonctionVM(CXChaine& name, uint32_t position, std::span<const DescripteurFonctionVM> functions) {
  constexpr int kNameOption = -1;
  if (position < functions.size() && gpiNomsFonctions) {
    name = gpiNomsFonctions->NameOf(functions[position], kNameOption);
  } else {
    name.Vide();
  }
}

}  // namespace kz
