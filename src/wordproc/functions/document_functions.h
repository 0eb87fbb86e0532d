#pragma once

#include <cstdint>

#include "component/module/function_proxy.h"
#include "component/object/control.h"
#include "foundation/text/string.h"
#include "wordproc/api/document.h"
#include "wordproc/types/objects/document_object.h"
#include "wordproc/types/objects/element_object.h"
#include "wordproc/types/objects/paragraph_object.h"

namespace kz {

// The bodies of the document functions, made for the time of one call. Each takes a Document value or a control of the
// host; a null one, or a control that shows no document, makes the body answer its neutral result: an empty text or
// array, 0, nothing done. Positions given by the caller count from 1.
class CProxyFonctionsDocument {
 public:
  // What a stub passes for an omitted number of function 71.
  static constexpr int32_t kOmitted = -1;
  // The bits of the options of 54 and 57.
  static constexpr int32_t kIgnoreCaseAndAccents = 4;
  static constexpr int32_t kWholeWords = 2;

  explicit CProxyFonctionsDocument(CProxyComposanteModeles& proxy) : proxy_(proxy) {}

  // The text, with CR LF between paragraphs.
  CXChaine sTexteDocument(CDocument* document);
  CXChaine sTexteParagraphe(CDocParagraphe* paragraph);
  CXChaine sTexteChamp(IControleHote* control);

  // A DocFragment for every occurrence.
  Ref<ITableauVM> pclRechercheDocument(CDocument* document, const CXChaine& text, int32_t options);
  Ref<ITableauVM> pclRechercheChamp(IControleHote* control, const CXChaine& text, int32_t options);

  // Replaces every occurrence, in one step.
  void RemplaceDocument(CDocument* document, const CXChaine& text, const CXChaine& replacement, int32_t options);
  void RemplaceChamp(IControleHote* control, const CXChaine& text, const CXChaine& replacement, int32_t options);

  // Saves in place, or under a name.
  bool bSauveDocument(CDocument* document);
  bool bSauveDocumentFichier(CDocument* document, const CXChaine& path);
  bool bSauveChamp(IControleHote* control);
  bool bSauveChampFichier(IControleHote* control, const CXChaine& path);

  void DebutGroupeDocument(CDocument* document);
  void DebutGroupeChamp(IControleHote* control);
  void FinGroupeDocument(CDocument* document);
  void FinGroupeChamp(IControleHote* control);

  // Lets go of the file; the content stays, and a later save needs a name.
  void FermeFichierDocument(CDocument* document);
  void FermeFichierChamp(IControleHote* control);

  // A new Document loaded from a path or from the text itself; null when none can be made.
  Ref<IValeurObjetVM> pclOuvreDocument(const CXChaine& text);
  // Opens a file into a word-processing control.
  bool bOuvreDocumentChamp(IControleHote* control, const CXChaine& path);

  bool bAnnuleDocument(CDocument* document);
  bool bAnnuleChamp(IControleHote* control);
  int32_t nNombreAnnulationsDocument(CDocument* document);
  int32_t nNombreAnnulationsChamp(IControleHote* control);
  bool bRefaitDocument(CDocument* document);
  bool bRefaitChamp(IControleHote* control);
  int32_t nNombreRetablissementsDocument(CDocument* document);
  int32_t nNombreRetablissementsChamp(IControleHote* control);
  bool bVideHistoriqueDocument(CDocument* document);
  bool bVideHistoriqueChamp(IControleHote* control);

  // Inserts the characters or the picture of an element, or another document's content.
  void InsereElementDocument(CDocument* document, int32_t position, CDocElement* element);
  void InsereElementChamp(IControleHote* control, int32_t position, CDocElement* element);
  void InsereDocumentDocument(CDocument* document, int32_t position, CDocument* other);
  void InsereDocumentChamp(IControleHote* control, int32_t position, CDocument* other);

  // Hands the two numbers to the control in reverse order.
  void SelectionneChamp(IControleHote* control, int32_t first, int32_t second);
  // Highlights from `first` to `second` unless `first` is omitted, then selects as above with the last two.
  void SelectionneChampPlage(IControleHote* control, int32_t first, int32_t second, int32_t third, int32_t fourth);

 private:
  // The document that the control shows, or null with error 700009.
  Ref<IDocumentTexte> pclDocumentDeChamp(IControleHote* control);

  CXChaine Text(IDocumentTexte* document);
  Ref<ITableauVM> Search(IDocumentTexte* document, const CXChaine& text, int32_t options);
  void ReplaceAll(IDocumentTexte* document, const CXChaine& text, const CXChaine& replacement, int32_t options);
  bool Save(IDocumentTexte* document, std::optional<std::u16string_view> path);
  void Group(IDocumentTexte* document, bool end);
  void CloseFile(IDocumentTexte* document);
  bool Undo(IDocumentTexte* document);
  int32_t UndoCount(IDocumentTexte* document);
  bool Redo(IDocumentTexte* document);
  int32_t RedoCount(IDocumentTexte* document);
  bool ClearHistory(IDocumentTexte* document);
  void InsertElement(IDocumentTexte* document, int32_t position, CDocElement* element);
  void InsertDocument(IDocumentTexte* document, int32_t position, CDocument* other);

  CXError* Error() const { return proxy_.pclErreur(); }

  CProxyComposanteModeles& proxy_;
};

}  // namespace kz
