#pragma once

#include "foundation/core/ref.h"
#include "foundation/listeners/listener_list.h"

namespace kz {

// The base of an object that points into a document, and must stop doing so when the document is reset or destroyed.
// Neither keeps the other alive. `Document` gives the list that announces this as `DetachListeners()`.
template <class Document>
class CObservateurDocument : public virtual Counted {
 public:
  // Null once detached.
  Document* document() const { return document_; }

  // Leaves the document's list and forgets the document.
  virtual void Detache() {
    document_ = nullptr;
    _Desinscrit();
  }

 protected:
  explicit CObservateurDocument(Document* document) : document_(document) {
    if (!document) return;
    subscription_ = document->DetachListeners().pclAjouteInterface(*this, &CObservateurDocument::Detache, Hold::kWeak);
  }

  void _Desinscrit() { subscription_.Reset(); }

 private:
  Document* document_;
  Subscription subscription_;
};

}  // namespace kz
