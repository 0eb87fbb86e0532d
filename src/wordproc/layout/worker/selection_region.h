#pragma once

#include <memory>
#include <vector>

#include "wordproc/layout/worker/layout_worker.h"
#include "wordproc/positions/registry.h"

namespace kz {

// Turns the live positions and the highlighted ranges into the overlays of the next repaint, and gives each caret the
// column that moves by lines keep to. It is offered the positions under the document's lock.
class CRegionSelection final : public IVisiteurPositions {
 public:
  explicit CRegionSelection(CTraitementMiseEnPage& worker) : worker_(worker) {}

  bool VisitePosition(CPositionCurseur& position) override;
  // Only a highlighted range shows.
  bool VisitePlage(CPlageTexte& range) override;

  // Whether the highlight was found on the pages.
  bool HighlightShown() const { return highlight_shown_; }
  std::vector<std::unique_ptr<CCurseurTexte>>& Overlays() { return overlays_; }

 private:
  // Makes the overlay of a caret or a selection, and answers the caret's x in the page.
  double CalculeRegion(TextSpan span, Color color, uint8_t alpha, OverlayMode mode, int32_t tag);
  // Keeps a range within the laid-out text.
  TextSpan BornePlage(int index, int length) const;
  void AjouteCurseur(std::unique_ptr<CCurseurTexte> overlay);

  CTraitementMiseEnPage& worker_;
  std::vector<std::unique_ptr<CCurseurTexte>> overlays_;
  bool highlight_shown_ = false;
};

}  // namespace kz
