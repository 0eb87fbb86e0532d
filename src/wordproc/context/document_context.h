#pragma once

#include <vector>

#include "foundation/core/ref.h"
#include "foundation/sections/page_setup.h"
#include "wordproc/context/document_lock.h"
#include "wordproc/context/layout_engine.h"
#include "wordproc/context/observers.h"
#include "wordproc/text/paragraph_index.h"

namespace kz {

class CDocumentDocx;
class CDocumentTexte;
class CEditeurDocument;
class CHistoriqueCommandes;
class CRegistrePositions;

// A story as the engine sees it: the body of a document, or one of its headers and footers. Each has its own text,
// positions and editor, and shares the rest with its document.
class IContexteDocument : public virtual Counted, public ISectionedDocument {
 public:
  virtual CListesObservateurs& pclGetObservateurs() = 0;
  // The story; null when there is none.
  IStoryDocx* piGetModele() { return Paragraphs().Story(); }
  // These two are created on first use.
  virtual CEditeurDocument& pclGetEditeur() = 0;
  virtual CRegistrePositions& pclGetPositions() = 0;
  // The document, and the same as a context.
  virtual CDocumentTexte& pclGetDocument() = 0;
  virtual IContexteDocument& pclGetDocumentRacine() = 0;
  // Both answer false, and write nothing, while there is no page. Pages are numbered from 1.
  virtual bool bGetNombrePages(int& count) = 0;
  virtual bool bGetNumeroPage(int index, int& number) = 0;

  virtual ParagraphIndex& Paragraphs() = 0;
  // The document's model. A load may replace it.
  virtual CDocumentDocx& Model() = 0;
  virtual DocumentLock& Lock() = 0;
  virtual CHistoriqueCommandes& History() = 0;
  // The layout worker: null while nobody has asked for it, or created if need be.
  virtual ILayoutEngine* ExistingLayout() = 0;
  virtual ILayoutEngine* Layout() = 0;

  CListeEcouteurs& DetachListeners() final { return pclGetObservateurs().detach; }
  std::vector<IPageSetup*> CollectSections() final;
};

// Holds the lock of a document, and takes nothing for a null one. It may outlive the document.
class CVerrouDocument {
 public:
  explicit CVerrouDocument(IContexteDocument* document) : lock_(document ? &document->Lock() : nullptr) {
    if (lock_) lock_->lock();
  }
  explicit CVerrouDocument(IContexteDocument& document) : CVerrouDocument(&document) {}
  CVerrouDocument(const CVerrouDocument&) = delete;
  CVerrouDocument& operator=(const CVerrouDocument&) = delete;
  ~CVerrouDocument() {
    if (lock_) lock_->unlock();
  }

 private:
  const Ref<DocumentLock> lock_;
};

// Surrounds a change of the tree that is not a command: holds the lock, interrupts the layout, and makes the positions
// be counted anew.
class TreeChange {
 public:
  explicit TreeChange(IContexteDocument& document) : lock_(document), document_(document) {
    if (ILayoutEngine* layout = document.ExistingLayout()) layout->InterruptForChange();
  }
  ~TreeChange() { document_.Paragraphs().Reset(); }

 private:
  const CVerrouDocument lock_;
  IContexteDocument& document_;
};

}  // namespace kz
