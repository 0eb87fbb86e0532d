#pragma once

#include <cstdint>

#include "foundation/core/ref.h"
#include "foundation/drawing/color.h"

namespace kz {

class IDrawingSurface;
class IVisiteurHote;

// Lays a document out on a thread of its own, and shows the pages to the host. Asking never waits for the document's
// lock, and requests of one kind that are still waiting count as one.
class ITraitementMiseEnPage : public virtual Counted {
 public:
  int vnGetType() const { return 4; }

  // Asks for a new layout, measured on that surface or else on one of the painter's.
  virtual void vDemandeMiseEnPage(IDrawingSurface* surface) = 0;
  // Offers the pages, and what is on them.
  virtual int vnParcourt(IVisiteurHote& visitor, bool backwards) = 0;
  // Any options but 0 show the formatting marks.
  virtual int32_t vnGetOptions() const = 0;
  virtual void vSetOptions(int32_t options) = 0;
  // Asks for a new layout, and waits for it.
  virtual void vMiseEnPageImmediate() = 0;
  // Asks for the caret and the selections to be placed again.
  virtual void vDemandeAffichage() = 0;
  // The colour of the selection.
  virtual void vSetCouleur(Color color) = 0;
  virtual Color vnGetCouleur() const = 0;
  // Any value but 0 shows the caret where nothing is selected.
  virtual void vSetIndicateur(int32_t indicator) = 0;
  virtual int32_t vnGetIndicateur() const = 0;
};

}  // namespace kz
