#include "component/types/marker.h"

#include <atomic>

#include "component/module/host_components.h"
#include "component/module/host_state.h"
#include "component/object/vm_context.h"
#include "foundation/platform/clock.h"

namespace kz {
namespace {

int32_t NextIdentifier() {
  // Starting from the tick count keeps the identifiers of successive runs apart.
  static std::atomic<uint32_t> gnCompteurMarqueurs = static_cast<uint32_t>(TickCount());
  return static_cast<int32_t>(++gnCompteurMarqueurs);
}

Ref<IValeurObjetVM> NewPosition(const CXBlocParametres* call, CXError* error) {
  IContexteProprieteVM* const vm = VmOf(call);
  return vm ? vm->CreateObject(ghTypeGeoPosition, error) : nullptr;
}

}  // namespace

void CMarqueur::Reinitialise() {
  record_text_.Vide();
  second_text_.Vide();
  identifier_.SetEntier(NextIdentifier());
  value_.SetTexte(u"");
  position_ = nullptr;
  integer_ = 0;
}

void CMarqueur::CopieDe(const CXBlocParametres* call, CXError* error, const CMarqueur& other) {
  identifier_ = other.identifier_;
  second_text_ = other.second_text_;
  value_ = other.value_;
  CopyPosition(call, error, other);
  record_text_ = other.record_text_;
  integer_ = other.integer_;
}

// A program may hold the position object, so it is assigned to and never replaced.
void CMarqueur::CopyPosition(const CXBlocParametres* call, CXError* error, const CMarqueur& other) {
  if (!position_ && (!other.position_ || !_CreePosition(call, error))) return;
  const Ref<IValeurObjetVM> source = other.position_ ? other.position_ : NewPosition(call, error);
  if (source) position_->nAffecte(call, error, *source);
}

Ref<CXFicheTextes> CMarqueur::pclGetFiche() const {
  auto record = MakeRef<CXFicheTextes>();
  record->SetText1(record_text_.c_str());
  return record;
}

void CMarqueur::SetValeur(const CXBlocParametres* call, CXError* error, const CXValeur& value) {
  value_ = value;
  if (gnContexteHote != kNotifiedHost || !VmOf(call) || !gpiGestionnaireComposants || !bOuvrePageGate(error)) return;
  gpiPageGate->Notify(value_, VmOf(call), error);
  FermePageGate();
}

Ref<IValeurObjetVM> CMarqueur::pclGetPosition(const CXBlocParametres* call, CXError* error) {
  if (!position_) _CreePosition(call, error);
  return position_;
}

bool CMarqueur::_CreePosition(const CXBlocParametres* call, CXError* error) {
  position_ = NewPosition(call, error);
  return static_cast<bool>(position_);
}

CXObjetBase* CMarqueur::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return AssignWith<&CMarqueur::CopieDe>(call, error, source);
}

}  // namespace kz
