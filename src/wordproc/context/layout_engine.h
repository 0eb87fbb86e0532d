#pragma once

#include <optional>

#include "wordproc/api/layout_worker.h"
#include "wordproc/api/positions.h"
#include "wordproc/text/text_span.h"

namespace kz {

class IContexteDocument;

// The layout worker, as its document sees it. It holds no count on the document, and its thread never takes one. All
// these but Detache are called under the document's lock, so none of them waits for the thread.
class ILayoutEngine : public ITraitementMiseEnPage {
 public:
  // The tree is about to change. A pass that has given way must end without touching an element, and another must
  // follow it.
  virtual void InterruptForChange() = 0;
  // The document is being emptied: ends such a pass likewise, and drops the requests, the pages and the overlays.
  virtual void AttendEtVide() = 0;
  // The document is being destroyed: ends the thread and forgets the document.
  virtual void Detache() = 0;

  // Start and stop repainting when the caret moves.
  virtual void InscritPositions() = 0;
  virtual void DesinscritPositions() = 0;

  // Both answer false while there is no page.
  virtual bool bGetNombrePages(int& count) = 0;
  virtual bool bGetNumeroPage(int index, int& number) = 0;

  // Questions about the pages of the last layout. The first two answer 0 without pages.
  virtual int FirstTextPosition() = 0;
  virtual int TextLength() = 0;
  // A boundary of the line or of a word, seen from a position.
  virtual std::optional<int> FindBoundary(int from, TextBoundary boundary) = 0;
  // The position under `x`, that many lines further down. A negative x becomes the caret's at `from`.
  virtual std::optional<int> FindLine(int from, int count, double& x) = 0;
  // The word or the paragraph around a position.
  virtual std::optional<TextSpan> FindUnit(int index, SelectionUnit unit) = 0;
};

// It is defined with the worker.
Ref<ILayoutEngine> CreateLayoutEngine(IContexteDocument& document);

}  // namespace kz
