/*
 * Carries out the document functions on a Document value or on a control of the host. Apart from
 * opening, paragraph text and selection, a public body only turns its argument into the internal
 * document and passes it to a private method that serves both kinds of argument. That method looks
 * up the engine's document, gives a neutral result when there is none, and otherwise works on the
 * model, the editor or the history. Where it touches the document directly it holds the lock for
 * the whole operation; a few paths leave the locking to the editor or the history.
 */
#include "wordproc/functions/document_functions.h"

#include <vector>

#include "component/object/type_handles.h"
#include "component/object/vm_context.h"
#include "component/value/value.h"
#include "docx/document/plain_text_visitor.h"
#include "wordproc/api/document_control.h"
#include "wordproc/document/document.h"
#include "wordproc/editing/editor.h"
#include "wordproc/positions/range.h"
#include "wordproc/positions/registry.h"
#include "wordproc/search/text_search.h"
#include "wordproc/types/objects/fragment_object.h"

namespace kz {
namespace {

// The mapping of the text service that compares without case and accents.
constexpr uint32_t kFoldingFlags = 0x102;

// The two option bits are independent: 6 asks for folding and whole words, 4 for folding alone, 2
// for whole words alone. Other bits are ignored.
uint32_t MappingFlagsOf(int32_t options) {
  return (options & CProxyFonctionsDocument::kIgnoreCaseAndAccents) ? kFoldingFlags : 0;
}
bool WholeWordsOf(int32_t options) { return (options & CProxyFonctionsDocument::kWholeWords) != 0; }

// Returns a counted reference, which callers keep as a temporary. It lives until the end of the
// full expression, so the raw pointer from get() stays valid throughout the call it is passed to.
Ref<IDocumentTexte> InternalOf(CDocument* value) { return value ? value->piGetDocumentInterne() : nullptr; }

// The engine's side of a document that some other module may have made.
CDocumentTexte* EngineOf(IDocumentTexte* document) { return document ? document->vpclGetDocument() : nullptr; }

// Search and replacement both come through here, so the same options select the same matches. The
// spans are plain positions that do not follow later edits, so the caller must hold the lock from
// this call until it has finished with them.
std::vector<TextSpan> Occurrences(CDocumentTexte& document, const CXChaine& text, int32_t options) {
  return FindOccurrences(document.Model(), text, MappingFlagsOf(options), WholeWordsOf(options));
}

}  // namespace

// A control of another kind and a word-processing control without a document are both reported as
// wrong. A null control gives null without a report, because there is no name to put in it.
Ref<IDocumentTexte> CProxyFonctionsDocument::pclDocumentDeChamp(IControleHote* control) {
  auto* const shown = dynamic_cast<IDocumentControl*>(control);
  Ref<IDocumentTexte> document = shown ? shown->ShownDocument() : nullptr;
  if (!document && control) proxy_.ReportWrongControl(control->Name());
  return document;
}

// The visitor gathers the text in one walk over the model. The lock is declared first and so
// released last, after the returned text has been built.
CXChaine CProxyFonctionsDocument::Text(IDocumentTexte* document) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return {};
  const CVerrouDocument lock(engine);
  CVisiteurTexteBrut visitor(true);
  engine->Model().vnAccepteVisiteur(visitor);
  return visitor.Text();
}

CXChaine CProxyFonctionsDocument::sTexteDocument(CDocument* document) { return Text(InternalOf(document).get()); }

CXChaine CProxyFonctionsDocument::sTexteParagraphe(CDocParagraphe* paragraph) {
  if (!paragraph) return {};
  const CVerrouDocument lock(paragraph->Document());
  // The node is looked up only once the lock is held. A paragraph that has no node gives an empty
  // text.
  CElementDocxP* const element = paragraph->Node();
  if (!element) return {};
  CVisiteurTexteBrut visitor(true);
  static_cast<IParagrapheDocx&>(*element).vnAccepteVisiteur(visitor);
  return visitor.Text();
}

CXChaine CProxyFonctionsDocument::sTexteChamp(IControleHote* control) {
  return Text(pclDocumentDeChamp(control).get());
}

// Without an engine the caller still gets an array of fragments, with size 0, rather than null.
// Otherwise the array asks the lambda for the fragment of each index, and the lock covers both the
// search and the making of the fragments, so the spans still match the text.
Ref<ITableauVM> CProxyFonctionsDocument::Search(IDocumentTexte* document, const CXChaine& text, int32_t options) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return CreateArray(proxy_.Context(), ghTypeDocFragment, 0, Error());
  const CVerrouDocument lock(engine);
  const std::vector<TextSpan> found = Occurrences(*engine, text, options);
  return CreateArray(proxy_.Context(), ghTypeDocFragment, static_cast<int32_t>(found.size()), Error(),
                     [&](int32_t index) {
                       auto fragment = CDocFragment::Over(*engine, found[index]);
                       // A match finds what it covers again when it is used; until then those lists only hold
                       // memory, for every match of the document at once.
                       if (CPlageTexte* range = fragment->Range()) range->Invalide();
                       return fragment;
                     });
}

Ref<ITableauVM> CProxyFonctionsDocument::pclRechercheDocument(CDocument* document, const CXChaine& text,
                                                              int32_t options) {
  return Search(InternalOf(document).get(), text, options);
}

Ref<ITableauVM> CProxyFonctionsDocument::pclRechercheChamp(IControleHote* control, const CXChaine& text,
                                                           int32_t options) {
  return Search(pclDocumentDeChamp(control).get(), text, options);
}

// The matches are taken as plain numbers and replaced in one pass, which gives the same text and the same single step
// as replacing live ranges one by one, without walking every range at every replacement.
void CProxyFonctionsDocument::ReplaceAll(IDocumentTexte* document, const CXChaine& text, const CXChaine& replacement,
                                         int32_t options) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return;
  const CVerrouDocument lock(engine);
  // The lock taken above spans both steps: an edit between them would shift the text under the
  // positions already found.
  const std::vector<TextSpan> found = Occurrences(*engine, text, options);
  engine->pclGetEditeur().ReplaceAll(found, replacement);
}

void CProxyFonctionsDocument::RemplaceDocument(CDocument* document, const CXChaine& text, const CXChaine& replacement,
                                               int32_t options) {
  ReplaceAll(InternalOf(document).get(), text, replacement, options);
}

void CProxyFonctionsDocument::RemplaceChamp(IControleHote* control, const CXChaine& text, const CXChaine& replacement,
                                            int32_t options) {
  ReplaceAll(pclDocumentDeChamp(control).get(), text, replacement, options);
}

// Only an absent path means saving in place. The variants that take a file name pass a path even
// when that name is empty. The path is a view into the caller's string, which outlives this call.
bool CProxyFonctionsDocument::Save(IDocumentTexte* document, std::optional<std::u16string_view> path) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return false;
  const CVerrouDocument lock(engine);
  return engine->vbSauve(Error(), path);
}

bool CProxyFonctionsDocument::bSauveDocument(CDocument* document) {
  return Save(InternalOf(document).get(), std::nullopt);
}
bool CProxyFonctionsDocument::bSauveDocumentFichier(CDocument* document, const CXChaine& path) {
  return Save(InternalOf(document).get(), path.view());
}
bool CProxyFonctionsDocument::bSauveChamp(IControleHote* control) {
  return Save(pclDocumentDeChamp(control).get(), std::nullopt);
}
bool CProxyFonctionsDocument::bSauveChampFichier(IControleHote* control, const CXChaine& path) {
  return Save(pclDocumentDeChamp(control).get(), path.view());
}

// The lock covers only the opening or the closing call, not the time during which the group is
// open. Other code can therefore take the lock and change the document between the two.
void CProxyFonctionsDocument::Group(IDocumentTexte* document, bool end) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return;
  const CVerrouDocument lock(engine);
  CEditeurDocument& editor = engine->pclGetEditeur();
  end ? editor.FinGroupe() : editor.DebutGroupe();
}

void CProxyFonctionsDocument::DebutGroupeDocument(CDocument* document) { Group(InternalOf(document).get(), false); }
void CProxyFonctionsDocument::DebutGroupeChamp(IControleHote* control) {
  Group(pclDocumentDeChamp(control).get(), false);
}
void CProxyFonctionsDocument::FinGroupeDocument(CDocument* document) { Group(InternalOf(document).get(), true); }
void CProxyFonctionsDocument::FinGroupeChamp(IControleHote* control) { Group(pclDocumentDeChamp(control).get(), true); }

// Closes the archive through the model and not through the editor, so no undoable command is made
// here.
void CProxyFonctionsDocument::CloseFile(IDocumentTexte* document) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return;
  const CVerrouDocument lock(engine);
  engine->Model().FermeArchive();
}

void CProxyFonctionsDocument::FermeFichierDocument(CDocument* document) { CloseFile(InternalOf(document).get()); }
void CProxyFonctionsDocument::FermeFichierChamp(IControleHote* control) {
  CloseFile(pclDocumentDeChamp(control).get());
}

Ref<IValeurObjetVM> CProxyFonctionsDocument::pclOuvreDocument(const CXChaine& text) {
  IContexteProprieteVM* const vm = proxy_.Vm();
  Ref<IValeurObjetVM> value = vm ? vm->CreateObject(ghTypeDocument, Error()) : nullptr;
  CDocument* const document = CDocument::From(value.get());
  // A document can exist only if the VM was there to create it, so this test also covers the uses
  // of vm and value below.
  if (!document) return nullptr;

  const bool loaded = document->bCharge(vm->FileProvider(), CXValeur::Text(text.view()), Error());
  // A failed load does not turn the result into null: the error is reported through the host
  // object, and the caller still receives the Document. HandOver follows in both cases, after any
  // report.
  if (IObjetHoteVM* const host = value->pclObjetHote()) {
    if (!loaded) host->ReportError(vm, 0, *Error());
    host->HandOver();
  }
  return value;
}

// Asks only for a word-processing control, not for one that already shows a document, since the
// file is about to be opened into it. Unlike pclDocumentDeChamp, it also reports an error for a
// null control.
bool CProxyFonctionsDocument::bOuvreDocumentChamp(IControleHote* control, const CXChaine& path) {
  auto* const shown = dynamic_cast<IDocumentControl*>(control);
  if (!shown) {
    SignaleErreurVM(proxy_, ErrorId::kNotAWordProcessingControl);
    return false;
  }
  return shown->OpenFile(path.view(), *Error());
}

// The history runs undo and redo under the lock itself.
bool CProxyFonctionsDocument::Undo(IDocumentTexte* document) {
  // A missing document or engine counts as 0 steps, so past this test the engine can be used
  // without another check.
  if (UndoCount(document) == 0) return false;
  EngineOf(document)->pclGetEditeur().Annule();
  return true;
}

int32_t CProxyFonctionsDocument::UndoCount(IDocumentTexte* document) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return 0;
  const CVerrouDocument lock(engine);
  return engine->pclGetEditeur().vnNombreAnnulations();
}

bool CProxyFonctionsDocument::Redo(IDocumentTexte* document) {
  // As in Undo, the count doubles as the check for an engine.
  if (RedoCount(document) == 0) return false;
  EngineOf(document)->pclGetEditeur().Refait();
  return true;
}

int32_t CProxyFonctionsDocument::RedoCount(IDocumentTexte* document) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return 0;
  const CVerrouDocument lock(engine);
  return engine->pclGetEditeur().vnNombreRetablissements();
}

// Clearing also resets the history's modified state and notifies the observers. The answer is true
// even if there was nothing to clear; false means that there was no engine.
bool CProxyFonctionsDocument::ClearHistory(IDocumentTexte* document) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return false;
  const CVerrouDocument lock(engine);
  engine->History().Vide(true);
  return true;
}

bool CProxyFonctionsDocument::bAnnuleDocument(CDocument* document) { return Undo(InternalOf(document).get()); }
bool CProxyFonctionsDocument::bAnnuleChamp(IControleHote* control) { return Undo(pclDocumentDeChamp(control).get()); }
int32_t CProxyFonctionsDocument::nNombreAnnulationsDocument(CDocument* document) {
  return UndoCount(InternalOf(document).get());
}
int32_t CProxyFonctionsDocument::nNombreAnnulationsChamp(IControleHote* control) {
  return UndoCount(pclDocumentDeChamp(control).get());
}
bool CProxyFonctionsDocument::bRefaitDocument(CDocument* document) { return Redo(InternalOf(document).get()); }
bool CProxyFonctionsDocument::bRefaitChamp(IControleHote* control) { return Redo(pclDocumentDeChamp(control).get()); }
int32_t CProxyFonctionsDocument::nNombreRetablissementsDocument(CDocument* document) {
  return RedoCount(InternalOf(document).get());
}
int32_t CProxyFonctionsDocument::nNombreRetablissementsChamp(IControleHote* control) {
  return RedoCount(pclDocumentDeChamp(control).get());
}
bool CProxyFonctionsDocument::bVideHistoriqueDocument(CDocument* document) {
  return ClearHistory(InternalOf(document).get());
}
bool CProxyFonctionsDocument::bVideHistoriqueChamp(IControleHote* control) {
  return ClearHistory(pclDocumentDeChamp(control).get());
}

void CProxyFonctionsDocument::InsertElement(IDocumentTexte* document, int32_t position, CDocElement* element) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine || !element) return;
  // The element's own document first: the target's lock is taken inside the editor.
  const CVerrouDocument source_lock(element->Document());
  const CVerrouDocument lock(engine);
  // The caller's position 1 is the editor's position 0. The item is read from the element while
  // the source document is still locked.
  engine->pclGetEditeur().InsereElement(element->Item(), position - 1);
}

// Unlike InsertElement, this takes no lock and passes the other document on as it is, null
// included, so both matters are left to the editor.
void CProxyFonctionsDocument::InsertDocument(IDocumentTexte* document, int32_t position, CDocument* other) {
  CDocumentTexte* const engine = EngineOf(document);
  if (!engine) return;
  engine->pclGetEditeur().InsereDocumentObjet(other, position - 1);
}

void CProxyFonctionsDocument::InsereElementDocument(CDocument* document, int32_t position, CDocElement* element) {
  InsertElement(InternalOf(document).get(), position, element);
}
void CProxyFonctionsDocument::InsereElementChamp(IControleHote* control, int32_t position, CDocElement* element) {
  InsertElement(pclDocumentDeChamp(control).get(), position, element);
}
void CProxyFonctionsDocument::InsereDocumentDocument(CDocument* document, int32_t position, CDocument* other) {
  InsertDocument(InternalOf(document).get(), position, other);
}
void CProxyFonctionsDocument::InsereDocumentChamp(IControleHote* control, int32_t position, CDocument* other) {
  InsertDocument(pclDocumentDeChamp(control).get(), position, other);
}

// A control of another kind is passed over without an error. The numbers go on unchanged apart
// from their order, with no shift to a base of 0: first 2 and second 5 become Select(5, 2).
void CProxyFonctionsDocument::SelectionneChamp(IControleHote* control, int32_t first, int32_t second) {
  if (auto* const shown = dynamic_cast<IDocumentControl*>(control)) shown->Select(second, first);
}

void CProxyFonctionsDocument::SelectionneChampPlage(IControleHote* control, int32_t first, int32_t second,
                                                    int32_t third, int32_t fourth) {
  auto* const shown = dynamic_cast<IDocumentControl*>(control);
  if (!shown) return;
  // The highlight is shifted to a base of 0 while the selection is not: the arguments 3, 7, 10, 14
  // highlight from 2 to 6 and then call Select(14, 10). A control without a document gets an error
  // report here, but the selection below still takes place.
  if (first != kOmitted) {
    if (const Ref<IDocumentTexte> document = pclDocumentDeChamp(control)) {
      if (CDocumentTexte* const engine = EngineOf(document.get()))
        engine->pclGetPositions().SetSurlignage(first - 1, second - 1);
    }
  }
  shown->Select(fourth, third);
}

}  // namespace kz
