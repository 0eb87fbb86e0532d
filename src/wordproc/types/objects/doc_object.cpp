/*
 * Ties a language object to its document until either lets go, reports errors on result objects,
 * and converts millimetres to micrometres.
 */
#include "wordproc/types/objects/doc_object.h"

#include <cmath>
#include <limits>

#include "component/object/vm_context.h"
#include "foundation/errors/error.h"

namespace kz {

void CDocObjetVM::AttacheDocument(IContexteDocument* document) {
  subscription_.Reset();
  document_ = document;
  if (document) subscription_ = document->DetachListeners().pclAjouteObjet(*this, &CDocObjetVM::DetacheDocument);
}

void CDocObjetVM::DetacheDocument() {
  subscription_.Reset();
  const bool was_bound = document_ != nullptr;
  document_ = nullptr;
  // Runs after the document is forgotten, and not at all for an object that was unbound.
  if (was_bound) OnDetach();
}

void ReportOnResult(CXObjetBase& result, const CXBlocParametres* call, ErrorId id) {
  CXError error;
  error.SetErreur(id);
  if (result._bAssureObjetHote()) result.pclObjetHote()->ReportError(VmOf(call), 0, error);
}

std::optional<int32_t> Micrometres(double millimetres) {
  const double rounded = std::floor(millimetres * 1000 + 0.5);
  using Limits = std::numeric_limits<int32_t>;
  // Checked before the cast, which is undefined out of range: 2147484 mm would be 2147484000,
  // above the limit of 2147483647.
  if (std::isnan(rounded) || rounded < Limits::min() || rounded > Limits::max()) return std::nullopt;
  return static_cast<int32_t>(rounded);
}

}  // namespace kz
