/*
 * Keeps a start and a signed length, and moves or stretches them by characters, lines or
 * boundaries. Targets that depend on pages come from the layout, and a line or boundary that is
 * not found leaves the span as it is. Moves end in the setters, which compare old and new values
 * before they call SignaleChangement. The operations take the document's lock again inside one
 * another, so its holder must be able to re-enter it.
 */
#include "wordproc/positions/caret.h"

#include <algorithm>
#include <utility>

namespace kz {

void CPositionCurseur::DeplaceCaracteres(int delta) {
  const CVerrouDocument lock(owner_);
  const int first = ExistingLayout() ? ExistingLayout()->FirstTextPosition() : 0;
  // Only the low side is bounded: from 5, a delta of -10 stops at 2 when the text starts at 2.
  SetPosition(std::max({AddPositions(span_.start, delta), first, 0}));
}

void CPositionCurseur::DeplaceLignes(int count) {
  const CVerrouDocument lock(owner_);
  // Keeping x_ lets a run of moves by lines aim at one column.
  if (const auto found = nChercheLigne(span_.start, count)) SetPosition(*found, true);
}

void CPositionCurseur::DeplaceVers(TextBoundary boundary) {
  const CVerrouDocument lock(owner_);
  if (const auto found = nChercheLimite(span_.start, boundary)) SetPosition(*found);
}

void CPositionCurseur::EtendCaracteres(int delta) {
  const CVerrouDocument lock(owner_);
  SetLongueur(AddPositions(span_.length, delta));
}

void CPositionCurseur::EtendLignes(int count) {
  const CVerrouDocument lock(owner_);
  if (const auto found = nChercheLigne(span_.end(), count)) ExtendTo(*found);
}

void CPositionCurseur::EtendVers(TextBoundary boundary) {
  const CVerrouDocument lock(owner_);
  if (const auto found = nChercheLimite(span_.end(), boundary)) ExtendTo(*found);
}

void CPositionCurseur::ExtendTo(int index) {
  const CVerrouDocument lock(owner_);
  // An index before the start gives a negative length: from 10 to 4 it is -6.
  SetLongueur(AddPositions(index, -int64_t{span_.start}));
}

TextSpan CPositionCurseur::Span() const {
  const CVerrouDocument lock(owner_);
  return span_;
}

void CPositionCurseur::SetPosition(int index, bool keep_x) {
  const CVerrouDocument lock(owner_);
  // Setting the same index returns before x_ is cleared, so the column survives.
  if (std::exchange(span_.start, index) == index) return;
  if (!keep_x) x_ = kNoX;
  SignaleChangement();
}

void CPositionCurseur::SetLongueur(int length, bool notify) {
  const CVerrouDocument lock(owner_);
  if (std::exchange(span_.length, length) != length && notify) SignaleChangement();
}

void CPositionCurseur::SetPositionLongueur(int index, int length) {
  const CVerrouDocument lock(owner_);
  const TextSpan span{index, length};
  if (std::exchange(span_, span) != span) SignaleChangement();
}

void CPositionCurseur::MoveTo(TextSpan span) {
  const CVerrouDocument lock(owner_);
  // The length goes first, and silently if the start is about to change, so that SetPosition gives
  // the one notice with both values in place.
  SetLongueur(span.length, span.start == span_.start);
  SetPosition(span.start);
}

void CPositionCurseur::Reinitialise() {
  const CVerrouDocument lock(owner_);
  span_ = {};
}

void CPositionCurseur::SignaleChangement() {
  if (!owner_) return;
  const CVerrouDocument lock(owner_);
  const CListesObservateurs& observers = owner_->pclGetObservateurs();
  observers.positions.NotifieParam(*this);
  observers.state.Notifie();
}

void CPositionCurseur::SelectionneUnite(int index, SelectionUnit unit) {
  const CVerrouDocument lock(owner_);
  const auto found = ExistingLayout() ? ExistingLayout()->FindUnit(index, unit) : std::nullopt;
  const TextSpan span = found.value_or(TextSpan{index, 0});
  SetPositionLongueur(span.start, span.length);
}

std::optional<int> CPositionCurseur::nChercheLimite(int from, TextBoundary boundary) const {
  // Relies on the order of TextBoundary: a value outside these two finds nothing.
  if (boundary < TextBoundary::kLineStart || boundary > TextBoundary::kPreviousWord) return std::nullopt;
  if (boundary == TextBoundary::kDocumentStart) return 0;
  // The length of the text is the layout's, which the document creates for it; the other boundaries need pages.
  if (boundary == TextBoundary::kDocumentEnd) {
    ILayoutEngine* layout = owner_ ? owner_->Layout() : nullptr;
    // A text of 12 positions gives 11; an empty text or no layout gives -1, hence no move.
    const int last = layout ? layout->TextLength() - 1 : -1;
    return last >= 0 ? std::optional<int>(last) : std::nullopt;
  }

  ILayoutEngine* layout = ExistingLayout();
  if (!layout) return std::nullopt;
  const auto found = layout->FindBoundary(from, boundary);
  return found >= 0 ? found : std::nullopt;
}

std::optional<int> CPositionCurseur::nChercheLigne(int from, int count) {
  // The column is that of the first move by lines, whether or not the caret has been painted since.
  const auto found = ExistingLayout() ? ExistingLayout()->FindLine(from, count, x_) : std::nullopt;
  // An empty optional compares below 0, so it fails this test just as a negative index does.
  return found >= 0 ? found : std::nullopt;
}

}  // namespace kz
