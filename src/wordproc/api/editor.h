#pragma once

#include <cstdint>

#include "foundation/core/ref.h"
#include "foundation/text/string.h"

namespace kz {

class CDocumentDocx;

// How a picture can be dragged.
enum class PictureKind : int32_t { kFixed = 0, kFloating = 1, kInline = 2 };

// Changes the picture at one position. Lengths are in micrometres.
class IInterfaceEdition : public virtual Counted {
 public:
  int vnGetType() const { return 3; }
  // kFixed too when there is no picture.
  virtual PictureKind vnGetGenreImage() = 0;
  // Moves the picture's edges. The steps of one drag are undone together.
  virtual void vDeplaceImage(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  // Moves the picture to another position of the text.
  virtual void vDeplaceImageVers(int position) = 0;
  // Ends the drag.
  virtual void vFinDeplacement() = 0;
};

// Changes a document, undoably. A negative length lies before its start. A position past the end changes nothing, and
// neither does anything once the document is gone.
class IEditeurDocument : public virtual Counted {
 public:
  int vnGetType() const { return 6; }

  // In the text, a tab is a tab, LF a line break, FF a page break, ESC "A" a column break, and CR LF ends a paragraph.
  virtual void vRemplaceTexte(const CXChaine& text, int start, int length) = 0;
  // Breaks the paragraph. Both halves keep its properties.
  virtual void vInsereParagraphe(int position) = 0;

  // The number of steps to undo, and undo; the same for redo.
  virtual int vnNombreAnnulations() const = 0;
  virtual void Annule() = 0;
  virtual int vnNombreRetablissements() const = 0;
  virtual void Refait() = 0;
  // While recording is off, changes leave the history as it is.
  virtual void vActiveEnregistrement(bool recording) = 0;

  // The plain text of a stretch, with CR LF between paragraphs.
  virtual CXChaine TexteDePlage(int start, int length) = 0;
  // Null outside the text.
  virtual Ref<IInterfaceEdition> vpclGetInterfaceEdition(int position) = 0;
  // Refreshes the fields of a stretch, in one step.
  virtual void vMetAJourChamps(int start, int length) = 0;

  // The changes between these two are one step. They nest.
  virtual void DebutGroupe() = 0;
  virtual void FinGroupe() = 0;

  // Inserts the paragraphs and tables of a model, which may be the document's own, in one step.
  virtual void vInsereDocument(CDocumentDocx* model, int position) = 0;

  // The keys, which act at the highlight and at the caret.
  // Deletes the selection, or else `count` positions backwards; a negative count deletes forwards. At a list label it
  // takes the paragraph up one level instead.
  virtual void vSupprime(int count) = 0;
  // Types tabs. At a list label it takes the paragraph down one level instead.
  virtual void vTabulation(int count) = 0;
  // Types over the selection.
  virtual void vSaisit(const CXChaine& text) = 0;
  // What is typed next is a step of its own.
  virtual void FinFusion() = 0;
};

}  // namespace kz
