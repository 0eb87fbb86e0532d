#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "component/object/object_interfaces.h"
#include "foundation/containers/array.h"
#include "foundation/text/byte_string.h"
#include "foundation/text/string.h"
#include "wordproc/api/editor.h"
#include "wordproc/api/layout_worker.h"
#include "wordproc/api/listeners.h"
#include "wordproc/api/positions.h"

namespace kz {

class CDocumentDocx;
class CDocumentTexte;
class CXError;
class CXValeur;
class IFournisseurFichiersHote;

// A word-processing document, which the language's values and the host's controls share. One thread drives it.
//
// A load first empties the document, its history and its pages, and leaves it empty when it fails. The provider and the
// error may be null. Listening with a null listener answers null.
class IDocumentTexte : public virtual Counted {
 public:
  int vnGetType() const { return 3; }

  virtual Ref<CDocumentDocx> vpiGetModele() = 0;
  virtual Ref<ITraitementMiseEnPage> vpclGetTraitement() = 0;
  virtual Ref<IRegistrePositions> vpclGetPositions() = 0;
  // One tick of the caret's blinking.
  virtual void vAnimeCurseur(int step) = 0;
  // Areas to paint again.
  virtual Ref<IInscriptionObservateur> vpclEcouteInvalidations(IInvalidationListener* listener) = 0;
  // The number or the size of the pages has changed.
  virtual Ref<IInscriptionObservateur> vpclEcouteAffichage(IEventListener* listener) = 0;
  virtual Ref<IEditeurDocument> vpclGetEditeur() = 0;
  // Loads the bytes of a package, a copy of a Document, or a text. A text is first tried as the path of a file, and
  // becomes the content when that does not open; the failure of a file that exists stays in the error.
  virtual bool vbChargeValeur(IFournisseurFichiersHote* provider, const CXValeur& value, bool keep_open,
                              CXError* error) = 0;
  // The caret or its selection has moved.
  virtual Ref<IInscriptionObservateur> vpclEcoutePositions(IPositionListener* listener) = 0;
  // Empties the document. Its listeners stay.
  virtual void vReinitialise() = 0;
  virtual CXChaine vGetNomFichier() = 0;
  // Opens one level of a batched update, or closes one. Meanwhile invalidations are held back and merged by page.
  virtual void vModificationGroupee(bool end) = 0;
  virtual CDocumentTexte* vpclGetDocument() = 0;
  // The caret and the selections have been placed on the pages.
  virtual Ref<IInscriptionObservateur> vpclEcouteMiseEnPage(IEventListener* listener) = 0;
  // Saves as DOCX under a name, or else in place.
  virtual bool vbSauve(CXError* error, std::optional<std::u16string_view> path) = 0;
  virtual bool vbEstModifie() = 0;
  // Loads a DOCX or RTF file.
  virtual bool vbChargeFichier(IFournisseurFichiersHote* provider, std::u16string_view path, bool keep_open,
                               CXError* error) = 0;
  // The history or the caret has changed.
  virtual Ref<IInscriptionObservateur> vpclEcouteEtat(IEventListener* listener) = 0;
  // A new document that holds what is selected; null on failure.
  virtual Ref<IDocumentTexte> vpclDuplique(ISelection& selection) = 0;
  // The plain text, with nothing between paragraphs.
  virtual CXChaine vGetTexte() = 0;
  // The start of each occurrence. The flags are those of the text service's mappings.
  virtual void vRecherche(const CXChaine& text, uint32_t mapping_flags, bool whole_word,
                          CXTableauDyn<int32_t>& starts) = 0;
  // The model, lent.
  virtual CDocumentDocx* vpclGetModeleBrut() = 0;
};

// What can turn itself into bytes, as a document does into its package.
class IEnregistrementTampon : public virtual Counted {
 public:
  virtual bool SauveDansTampon(CXChaineAnsi& bytes) = 0;
};

// A Document value of the language.
class IDocumentHolder : public virtual Counted {
 public:
  // Null when it has none.
  virtual Ref<IDocumentTexte> piGetDocumentInterne() = 0;
};

// What the root proxy hands to a word-processing control. A creation answers null when memory is short.
class IFabriqueDocument : public virtual Counted {
 public:
  int vnGetType() const { return 1; }
  // A document that is empty until it is loaded.
  virtual Ref<IDocumentTexte> CreateDocument() = 0;
  int Operation5() const { return 0; }
  // A Document value that shares the document.
  virtual Ref<IValeurObjetVM> CreateDocumentValue(IDocumentTexte* document) = 0;
};

}  // namespace kz
