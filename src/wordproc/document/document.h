#pragma once

#include "docx/document/document.h"
#include "wordproc/api/document.h"
#include "wordproc/editing/story_context.h"
#include "wordproc/history/history.h"

namespace kz {

// The document: its model, history, listeners and lock, and the helpers that it makes on first use. It always has a
// model, which is empty until a load. Every operation takes the lock.
class CDocumentTexte final : public IDocumentTexte, public IEnregistrementTampon, public StoryContext {
 public:
  CDocumentTexte();
  ~CDocumentTexte() override;

  Ref<CDocumentDocx> vpiGetModele() override { return vpclGetModeleBrut(); }
  Ref<ITraitementMiseEnPage> vpclGetTraitement() override { return Layout(); }
  Ref<IRegistrePositions> vpclGetPositions() override { return &pclGetPositions(); }
  void vAnimeCurseur(int step) override { observers_.caret.NotifieParam(step); }
  Ref<IInscriptionObservateur> vpclEcouteInvalidations(IInvalidationListener* listener) override;
  Ref<IInscriptionObservateur> vpclEcouteAffichage(IEventListener* listener) override;
  Ref<IEditeurDocument> vpclGetEditeur() override { return piGetEditeur(); }
  bool vbChargeValeur(IFournisseurFichiersHote* provider, const CXValeur& value, bool keep_open,
                      CXError* error) override;
  Ref<IInscriptionObservateur> vpclEcoutePositions(IPositionListener* listener) override;
  void vReinitialise() override { ReinitialiseDocument(); }
  CXChaine vGetNomFichier() override;
  void vModificationGroupee(bool end) override;
  CDocumentTexte* vpclGetDocument() override { return this; }
  Ref<IInscriptionObservateur> vpclEcouteMiseEnPage(IEventListener* listener) override;
  bool vbSauve(CXError* error, std::optional<std::u16string_view> path) override;
  bool vbEstModifie() override { return history_.bModifie(); }
  bool vbChargeFichier(IFournisseurFichiersHote* provider, std::u16string_view path, bool keep_open,
                       CXError* error) override;
  Ref<IInscriptionObservateur> vpclEcouteEtat(IEventListener* listener) override;
  Ref<IDocumentTexte> vpclDuplique(ISelection& selection) override;
  CXChaine vGetTexte() override;
  void vRecherche(const CXChaine& text, uint32_t mapping_flags, bool whole_word,
                  CXTableauDyn<int32_t>& starts) override;
  CDocumentDocx* vpclGetModeleBrut() override { return model_.get(); }

  bool SauveDansTampon(CXChaineAnsi& bytes) override;

  CListesObservateurs& pclGetObservateurs() override { return observers_; }
  CDocumentTexte& pclGetDocument() override { return *this; }
  IContexteDocument& pclGetDocumentRacine() override { return *this; }
  bool bGetNombrePages(int& count) override;
  bool bGetNumeroPage(int index, int& number) override;
  CDocumentDocx& Model() override { return *model_; }
  DocumentLock& Lock() override { return *lock_; }
  CHistoriqueCommandes& History() override { return history_; }
  ILayoutEngine* ExistingLayout() override;
  ILayoutEngine* Layout() override;

  // Empties the document, and gives it one empty paragraph and the default styles.
  bool CreateNewPackage(CXError* error);
  // Empties the document, and gives it a copy of another's model. A failure, or the document itself, changes nothing.
  bool RemplaceModeleParCopie(CDocumentTexte& other, CXError* error);

 private:
  void ReinitialiseDocument();
  // Empties the document and gives it that model. A null one changes nothing, and answers false.
  bool InstallModel(Ref<CDocumentDocx> model);
  Ref<CDocumentDocx> CopyModel(CXError& error);
  bool CopieDepuis(CDocumentTexte& source, ISelection& selection);

  // Runs `bool fill(CXError&)`, then finishes the load.
  template <class Fill>
  bool Load(CXError* error, Fill fill);
  // Each of these takes what it needs of the value, which may come from this very document, before it empties that.
  bool ChargeDocument(IFournisseurFichiersHote* provider, const CXValeur& value, bool keep_open, CXError& error);
  bool ChargeDepuisTexte(IFournisseurFichiersHote* provider, const CXValeur& value, bool keep_open, CXError& error);
  bool ChargeDepuisTampon(CXValeur value, CXError& error);
  bool ChargeDepuisDocument(const CXValeur& value, CXError& error);
  bool OpenFile(IFournisseurFichiersHote* provider, std::u16string_view path, bool keep_open, CXError& error);
  void ApresChargement();

  const Ref<DocumentLock> lock_ = MakeRef<DocumentLock>();
  CListesObservateurs observers_;
  Ref<CDocumentDocx> model_ = MakeRef<CDocumentDocx>();
  CHistoriqueCommandes history_{*this};
  Ref<ILayoutEngine> layout_;
  // Set once the destructor has begun, when no worker may be made any more.
  bool closing_ = false;
};

}  // namespace kz
