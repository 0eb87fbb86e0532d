#pragma once

#include <cstdint>

#include "foundation/core/ref.h"

// A position counts from 0 through the paragraphs outside tables. A UTF-16 unit, a tab, a break, a hyphen, a picture, a
// list label and the mark that ends a paragraph take one each.
namespace kz {

// Where a caret can jump to.
enum class TextBoundary : int32_t {
  kLineStart = 0,
  kLineEnd = 1,
  kDocumentStart = 2,
  kDocumentEnd = 3,
  kWordStart = 4,
  kWordEnd = 5,
  kNextWord = 6,
  kPreviousWord = 7,
};

// What placing a caret selects around it.
enum class SelectionUnit : int32_t { kNothing = 0, kWord = 1, kParagraph = 2 };

// A caret and its selection. Moves by lines and words read the last finished layout, and do nothing without one.
class IPositionCurseur {
 public:
  int vnGetType() const { return 1; }
  // -1 until it has been placed.
  virtual int nGetPosition() const = 0;
  // Move the caret: by characters, by lines, to a boundary.
  virtual void DeplaceCaracteres(int delta) = 0;
  virtual void DeplaceLignes(int count) = 0;
  virtual void DeplaceVers(TextBoundary boundary) = 0;
  // The length of the selection, negative when it lies before the caret.
  virtual int nGetLongueur() const = 0;
  // Move the other end of the selection in the same ways.
  virtual void EtendCaracteres(int delta) = 0;
  virtual void EtendLignes(int count) = 0;
  virtual void EtendVers(TextBoundary boundary) = 0;
  // Selects nothing.
  virtual void Reduit() = 0;

 protected:
  ~IPositionCurseur() = default;
};

class IHostPositionVisitor {
 public:
  // True ends the walk. The caret lasts as long as its registry; the highlight, only for the call.
  virtual bool VisitPosition(IPositionCurseur& position) = 0;

 protected:
  ~IHostPositionVisitor() = default;
};

// Anything that offers positions, such as what is selected in a view.
class ISelection : public virtual Counted {
 public:
  virtual void ParcoursPourHote(IHostPositionVisitor* visitor) = 0;
};

// The caret of a document. As a selection it offers the highlight, if there is one, then the caret, once placed.
class IRegistrePositions : public ISelection {
 public:
  int vnGetType() const { return 1; }
  virtual void PlaceCurseur(int index, SelectionUnit unit = SelectionUnit::kNothing) = 0;
  // Selects from the caret to that index.
  virtual void EtendSelection(int index) = 0;
};

}  // namespace kz
