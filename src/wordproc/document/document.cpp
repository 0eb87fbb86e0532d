/*
 * Ties the model to its lock, history, layout worker and listeners. Operations that touch the
 * model or the worker take the document's lock, which nests, so they can call one another. New
 * content arrives through InstallModel, which empties the document before it swaps the model and
 * points the paragraph index at the new one. The worker is made on the first request for it and is
 * ended by the destructor, which must let go of the lock for that.
 */
#include "wordproc/document/document.h"

#include <new>
#include <utility>

#include "docx/document/plain_text_visitor.h"
#include "foundation/errors/error.h"
#include "wordproc/document/copy_context.h"
#include "wordproc/search/text_search.h"

namespace kz {
namespace {

Ref<IInscriptionObservateur> Listen(CListeEcouteurs& list, IEventListener* listener) {
  // No listener means no subscription, so the caller gets null.
  if (!listener) return nullptr;
  return MakeRef<CInscriptionObservateur>(list.pclAjouteInterface(*listener, &IEventListener::Notify));
}

template <class Argument>
Ref<IInscriptionObservateur> Listen(CListeEcouteursParam<Argument>& list, IDocumentListener<Argument>* listener) {
  if (!listener) return nullptr;
  return MakeRef<CInscriptionObservateur>(list.pclAjouteEcouteurParam(*listener, &IDocumentListener<Argument>::Notify));
}

}  // namespace

// The base is built before `model_` exists, so the index can be given the model only in the body.
CDocumentTexte::CDocumentTexte() : StoryContext(nullptr) { Paragraphs().Reset(model_.get()); }

CDocumentTexte::~CDocumentTexte() {
  const CVerrouDocument lock(this);
  // Set before anything else, so that a listener told during the teardown cannot bring a new
  // worker to life through Layout.
  closing_ = true;
  if (layout_) {
    layout_->AttendEtVide();
    // The thread needs the lock to end, and the caller may hold it too.
    const DocumentLock::Released released(*lock_);
    layout_->Detache();
  }
  // Forgotten before the document is emptied, because ReinitialiseDocument would otherwise call
  // the detached worker again.
  layout_ = nullptr;
  ReinitialiseDocument();
  DetachHelpers();
}

void CDocumentTexte::ReinitialiseDocument() {
  const CVerrouDocument lock(this);
  // The order matters: the worker stops using the tree, then listeners let go of their pointers
  // while the elements still exist, then the history is emptied, and only then is the model
  // closed. Display listeners are told last, when they can find nothing but the empty state.
  if (layout_) layout_->AttendEtVide();
  observers_.detach.Notifie();
  ForgetTypingFormat();
  history_.Vide(false);
  model_->Ferme();
  Paragraphs().Reset();
  observers_.display.Notifie();
  observers_.Invalidate(nullptr);
}

ILayoutEngine* CDocumentTexte::ExistingLayout() {
  const CVerrouDocument lock(this);
  return layout_.get();
}

ILayoutEngine* CDocumentTexte::Layout() {
  const CVerrouDocument lock(this);
  if (!layout_ && !closing_) layout_ = CreateLayoutEngine(*this);
  return layout_.get();
}

bool CDocumentTexte::bGetNombrePages(int& count) {
  const CVerrouDocument lock(this);
  // A question about pages does not start a worker; without one the answer is false.
  return layout_ && layout_->bGetNombrePages(count);
}

bool CDocumentTexte::bGetNumeroPage(int index, int& number) {
  const CVerrouDocument lock(this);
  return layout_ && layout_->bGetNumeroPage(index, number);
}

Ref<IInscriptionObservateur> CDocumentTexte::vpclEcouteInvalidations(IInvalidationListener* listener) {
  return Listen(observers_.invalidations, listener);
}

Ref<IInscriptionObservateur> CDocumentTexte::vpclEcouteAffichage(IEventListener* listener) {
  return Listen(observers_.display, listener);
}

Ref<IInscriptionObservateur> CDocumentTexte::vpclEcoutePositions(IPositionListener* listener) {
  return Listen(observers_.positions, listener);
}

Ref<IInscriptionObservateur> CDocumentTexte::vpclEcouteMiseEnPage(IEventListener* listener) {
  return Listen(observers_.layout, listener);
}

Ref<IInscriptionObservateur> CDocumentTexte::vpclEcouteEtat(IEventListener* listener) {
  return Listen(observers_.state, listener);
}

void CDocumentTexte::vModificationGroupee(bool end) {
  if (end) {
    observers_.batch.FinModificationGroupee();
  } else {
    observers_.batch.Open();
  }
}

CXChaine CDocumentTexte::vGetNomFichier() {
  const CVerrouDocument lock(this);
  return model_->GetChemin();
}

bool CDocumentTexte::vbSauve(CXError* error, std::optional<std::u16string_view> path) {
  const CVerrouDocument lock(this);
  CXError unwanted;
  if (!model_->bSauve(error ? *error : unwanted, path)) return false;
  // Reached only after a successful save, so a failed one leaves the document as modified as it
  // was. Saving to a buffer does not move this mark at all.
  history_.MarqueEnregistre();
  return true;
}

bool CDocumentTexte::SauveDansTampon(CXChaineAnsi& bytes) {
  const CVerrouDocument lock(this);
  CXError unwanted;
  return model_->bSauveMemoire(bytes, unwanted);
}

CXChaine CDocumentTexte::vGetTexte() {
  const CVerrouDocument lock(this);
  CVisiteurTexteBrut visitor(false);
  model_->vnAccepteVisiteur(visitor);
  return visitor.Text();
}

void CDocumentTexte::vRecherche(const CXChaine& text, uint32_t mapping_flags, bool whole_word,
                                CXTableauDyn<int32_t>& starts) {
  const CVerrouDocument lock(this);
  // Results of an earlier search are dropped first, so no occurrence leaves the table empty.
  starts.Libere();
  for (const TextSpan& found : FindOccurrences(*model_, text, mapping_flags, whole_word)) starts.Ajoute(found.start);
}

Ref<IDocumentTexte> CDocumentTexte::vpclDuplique(ISelection& selection) try {
  const auto copy = MakeRef<CDocumentTexte>();
  return copy->CopieDepuis(*this, selection) ? copy : nullptr;
} catch (const std::bad_alloc&) {
  return nullptr;
}

bool CDocumentTexte::CopieDepuis(CDocumentTexte& source, ISelection& selection) {
  // The source stays locked during the whole copy, as the context refers to its index and
  // elements. InstallModel then takes the lock of the new document, which no other thread knows
  // yet, so the two locks cannot be awaited crosswise.
  const CVerrouDocument lock(source);
  CContexteCopieDocx context(selection, source.Paragraphs());
  CXError unwanted;
  return InstallModel(source.model_->pclCopie(unwanted, &context));
}

bool CDocumentTexte::RemplaceModeleParCopie(CDocumentTexte& other, CXError* error) {
  CXError unwanted;
  // CopyModel has released the other document's lock by the time InstallModel takes this one, so
  // the two are taken in turn, not nested.
  return &other == this || InstallModel(other.CopyModel(error ? *error : unwanted));
}

Ref<CDocumentDocx> CDocumentTexte::CopyModel(CXError& error) {
  const CVerrouDocument lock(this);
  return model_->pclCopieSimple(error);
}

bool CDocumentTexte::InstallModel(Ref<CDocumentDocx> model) {
  if (!model) return false;
  const CVerrouDocument lock(this);
  // Everything that points into the old tree must be gone before the assignment below drops that
  // model.
  ReinitialiseDocument();
  model_ = std::move(model);
  Paragraphs().Reset(model_.get());
  return true;
}

}  // namespace kz
