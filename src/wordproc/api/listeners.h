#pragma once

#include <cstdint>

#include "foundation/core/ref.h"
#include "foundation/drawing/geometry.h"

namespace kz {

class IPositionCurseur;

// An area to paint again.
struct CZoneInvalide {
  // The index of the page.
  int32_t owner = 0;
  // Empty for the whole page.
  CXRectangle rectangle;

  bool operator==(const CZoneInvalide&) const = default;
};

// Hears one kind of event of a document. It may be called on the layout thread, and under the document's lock: it takes
// note, and never waits.
template <class... Arguments>
class IDocumentListener : public virtual Counted {
 public:
  virtual void Notify(Arguments... arguments) = 0;
};

using IEventListener = IDocumentListener<>;
// A null area stands for the whole document.
using IInvalidationListener = IDocumentListener<const CZoneInvalide*>;
using IPositionListener = IDocumentListener<IPositionCurseur&>;

// One listener's place in one list. The list holds the listener until Desinscrit or the end of the document.
class IInscriptionObservateur : public virtual Counted {
 public:
  int vnGetType() const { return 1; }
  // Stops the notifications. It may be called again, and after the end of the document.
  virtual void Desinscrit() = 0;
};

}  // namespace kz
