#pragma once

#include <optional>

#include "foundation/listeners/listener_list.h"
#include "wordproc/api/positions.h"
#include "wordproc/positions/caret.h"
#include "wordproc/positions/range.h"

namespace kz {

// True ends the walk. A visit of a range must not create or release one.
class IVisiteurPositions {
 public:
  virtual bool VisitePosition(CPositionCurseur& position) = 0;
  virtual bool VisitePlage(CPlageTexte& range) = 0;

 protected:
  ~IVisiteurPositions() = default;
};

// All that points into one story by position: its caret, a highlight and the live ranges. Every operation takes the
// document's lock.
class CRegistrePositions final : public IRegistrePositions {
 public:
  explicit CRegistrePositions(IContexteDocument& document);
  ~CRegistrePositions() override;

  void PlaceCurseur(int index, SelectionUnit unit = SelectionUnit::kNothing) override;
  void ParcoursPourHote(IHostPositionVisitor* visitor) override;
  void EtendSelection(int index) override;

  // Offers the highlight, the caret once it has been placed, then the ranges.
  void ParcoursPositions(IVisiteurPositions& visitor);
  // The same without the ranges, for `bool visit(CPositionCurseur&)`. True when that ended the walk.
  template <class Visit>
  bool ForEachPosition(Visit visit) {
    const CVerrouDocument lock(caret_.Owner());
    return (highlight_ && visit(*highlight_)) || (caret_.nGetPosition() >= 0 && visit(caret_));
  }

  // The highlight is a second selection, which does not follow edits and which the next repaint removes.
  void SetSurlignage(int first, int end);
  void SupprimeSurlignage();

  // Whether there is neither a highlight nor a selection.
  bool bCurseurSeul() const;
  int nPositionCurseur() const { return caret_.nGetPosition(); }
  CPositionCurseur& Caret() { return caret_; }

  // Its owner is letting go of it: it forgets the document, and so do the ranges.
  void Detache();

 private:
  friend class CPlageTexte;

  void InscritPlage(CPlageTexte& range);
  static void DesinscritPlage(CPlageTexte& range);
  void _SurDetachement();

  CPositionCurseur caret_;
  std::optional<CPositionCurseur> highlight_;
  const Ref<LiveRanges> ranges_ = MakeRef<LiveRanges>();
  Subscription detach_subscription_;
};

}  // namespace kz
