#pragma once

#include <cstdint>

#include "component/module/function_proxy.h"
#include "component/object/control.h"
#include "foundation/text/string.h"
#include "wordproc/api/document.h"
#include "wordproc/document/language_values.h"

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
  CXChaine sTexteDocument(IDocumentHolder* document);
  CXChaine sTexteParagraphe(IParagraphHolder* paragraph);
  CXChaine sTexteChamp(IControleHote* control);

  // A DocFragment for every occurrence.
  Ref<ITableauVM> pclRechercheDocument(IDocumentHolder* document, const CXChaine& text, int32_t options);
  Ref<ITableauVM> pclRechercheChamp(IControleHote* control, const CXChaine& text, int32_t options);

  // Replaces every occurrence, in one step.
  void RemplaceDocument(IDocumentHolder* document, const CXChaine& text, const CXChaine& replacement, int32_t options);
  void RemplaceChamp(IControleHote* control, const CXChaine& text, const CXChaine& replacement, int32_t options);

  // Saves in place, or under a name.
  bool bSauveDocument(IDocumentHolder* document);
  bool bSauveDocumentFichier(IDocumentHolder* document, const CXChaine& path);
  bool bSauveChamp(IControleHote* control);
  bool bSauveChampFichier(IControleHote* control, const CXChaine& path);

  void DebutGroupeDocument(IDocumentHolder* document);
  void DebutGroupeChamp(IControleHote* control);
  void FinGroupeDocument(IDocumentHolder* document);
  void FinGroupeChamp(IControleHote* control);

  // Lets go of the file; the content stays, and a later save needs a name.
  void FermeFichierDocument(IDocumentHolder* document);
  void FermeFichierChamp(IControleHote* control);

  // A new Document loaded from a path or from the text itself; null when none can be made.
  Ref<IValeurObjetVM> pclOuvreDocument(const CXChaine& text);
  // Opens a file into a word-processing control.
  bool bOuvreDocumentChamp(IControleHote* control, const CXChaine& path);

  bool bAnnuleDocument(IDocumentHolder* document);
  bool bAnnuleChamp(IControleHote* control);
  int32_t nNombreAnnulationsDocument(IDocumentHolder* document);
  int32_t nNombreAnnulationsChamp(IControleHote* control);
  bool bRefaitDocument(IDocumentHolder* document);
  bool bRefaitChamp(IControleHote* control);
  int32_t nNombreRetablissementsDocument(IDocumentHolder* document);
  int32_t nNombreRetablissementsChamp(IControleHote* control);
  bool bVideHistoriqueDocument(IDocumentHolder* document);
  bool bVideHistoriqueChamp(IControleHote* control);

  // Inserts the characters or the picture of an element, or another document's content.
  void InsereElementDocument(IDocumentHolder* document, int32_t position, IElementHolder* element);
  void InsereElementChamp(IControleHote* control, int32_t position, IElementHolder* element);
  void InsereDocumentDocument(IDocumentHolder* document, int32_t position, IDocumentHolder* other);
  void InsereDocumentChamp(IControleHote* control, int32_t position, IDocumentHolder* other);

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
  void InsertElement(IDocumentTexte* document, int32_t position, IElementHolder* element);
  void InsertDocument(IDocumentTexte* document, int32_t position, IDocumentHolder* other);

  CXError* Error() const { return proxy_.pclErreur(); }

  CProxyComposanteModeles& proxy_;
};

}  // namespace kz
