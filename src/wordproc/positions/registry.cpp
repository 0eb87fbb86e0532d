#include "wordproc/positions/registry.h"

namespace kz {

CRegistrePositions::CRegistrePositions(IContexteDocument& document)
    : caret_(&document),
      detach_subscription_(
          document.DetachListeners().pclAjouteInterface(*this, &CRegistrePositions::_SurDetachement, Hold::kWeak)) {}

CRegistrePositions::~CRegistrePositions() { Detache(); }

void CRegistrePositions::PlaceCurseur(int index, SelectionUnit unit) {
  if (unit == SelectionUnit::kNothing) caret_.MoveTo({index, 0});
  if (unit == SelectionUnit::kWord || unit == SelectionUnit::kParagraph) caret_.SelectionneUnite(index, unit);
}

void CRegistrePositions::EtendSelection(int index) { caret_.ExtendTo(index); }

void CRegistrePositions::ParcoursPourHote(IHostPositionVisitor* visitor) {
  if (visitor) ForEachPosition([visitor](CPositionCurseur& position) { return visitor->VisitPosition(position); });
}

void CRegistrePositions::ParcoursPositions(IVisiteurPositions& visitor) {
  const CVerrouDocument lock(caret_.Owner());
  if (ForEachPosition([&](CPositionCurseur& position) { return visitor.VisitePosition(position); })) return;

  const std::lock_guard guard(ranges_->lock);
  for (CPlageTexte* range : ranges_->ranges) {
    if (visitor.VisitePlage(*range)) return;
  }
}

void CRegistrePositions::SetSurlignage(int first, int end) {
  const CVerrouDocument lock(caret_.Owner());
  highlight_.emplace(nullptr, true).SetPosition(first);
  highlight_->ExtendTo(end);
}

void CRegistrePositions::SupprimeSurlignage() {
  const CVerrouDocument lock(caret_.Owner());
  highlight_.reset();
}

bool CRegistrePositions::bCurseurSeul() const {
  const CVerrouDocument lock(caret_.Owner());
  return !highlight_ && caret_.nGetLongueur() == 0;
}

void CRegistrePositions::Detache() {
  if (!caret_.Owner()) return;
  const CVerrouDocument lock(caret_.Owner());
  detach_subscription_.Reset();
  _SurDetachement();
  caret_.ForgetOwner();
}

void CRegistrePositions::InscritPlage(CPlageTexte& range) {
  const std::lock_guard guard(ranges_->lock);
  ranges_->ranges.push_back(&range);
  range.set_ = ranges_;
  range.slot_ = ranges_->ranges.size() - 1;
}

void CRegistrePositions::DesinscritPlage(CPlageTexte& range) {
  const std::lock_guard guard(range.set_->lock);
  if (!range.context_) return;
  std::vector<CPlageTexte*>& ranges = range.set_->ranges;
  ranges.back()->slot_ = range.slot_;
  ranges[range.slot_] = ranges.back();
  ranges.pop_back();
}

void CRegistrePositions::_SurDetachement() {
  caret_.Reinitialise();
  const std::lock_guard guard(ranges_->lock);
  for (CPlageTexte* range : ranges_->ranges) range->OublieContexte();
  ranges_->ranges.clear();
}

}  // namespace kz
