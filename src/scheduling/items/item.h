/*
 * Declares the scheduled item that VM types build on: a thin object that reads and writes a
 * counted record, which may belong to a model or be shared with other items. Getters read the
 * record directly, while most setters are in the source file because they also notify the model's
 * listeners. What the record has no place for, such as numbers standing in for dates, is kept in
 * the item itself. The concrete classes at the end add only a VM type.
 */
#pragma once

#include <memory>
#include <string_view>

#include "component/object/object_base.h"
#include "component/object/vm_context.h"
#include "component/value/value.h"
#include "scheduling/api/agenda_model.h"
#include "scheduling/api/item.h"
#include "scheduling/items/calendar.h"
#include "scheduling/items/reminders.h"

namespace kz {

// What the VM types RendezVous, EvénementTimeline and TâcheGantt have in common. Derive from it through VmObject.
class CElementPlanifie : public CXObjetBase, public IElementPlanifie {
 public:
  // As Attache: without a record at that index, the item gets a new one.
  explicit CElementPlanifie(IModeleAgenda* model = nullptr, int32_t index = kNoEntryIndex);

  IElementPlanifie* piElementPlanifie() override { return this; }
  Counted* piContenu() override { return this; }
  void CopieValeurVM(const CElementPlanifie& source) { CopieDe(source); }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

  void CopieDe(const IElementPlanifie& source) override;
  bool bMemesDonnees(const IElementPlanifie& other) const override;
  // The constructor calls this. Being final, it has no override in a derived class that such a
  // call would miss.
  void Attache(IModeleAgenda* model, int32_t index) final;
  // Lent, not given: the pointer may dangle once Attache, SetDonnees or a shared CopieDe replaces
  // record_, unless the caller holds a reference.
  IDonneesRendezVous* pclGetDonnees() const override { return record_.get(); }
  // This is what bMemesDonnees compares on both sides. It is a separate virtual method, so a
  // derived class can compare by another record than the one it edits.
  IDonneesRendezVous* pclGetDonneesComparees() const override { return record_.get(); }
  void ExporteVers(IModeleAgenda& converter, IDonneesRendezVous& target) const override;
  // Still kNoEntryIndex when the item was never attached to a record of a model.
  int32_t nGetIndice() const override { return index_; }

  const char16_t* pszGetTitre() const override { return record_->Fields().title.c_str(); }
  void SetTitre(const CXChaine& text) override;
  uint32_t nGetCouleur() const override { return record_->Fields().colour; }
  void SetCouleur(uint32_t colour) override;
  // Unlike GetDebut, this can answer a number, when the item was given one without having a model.
  CXValeur GetDebutValeur() const override { return BoundAsValue(&Positions::start, record_->start); }
  void SetDebutValeur(CXError* error, const CXValeur& value) override;
  CXValeur GetFinValeur() const override { return BoundAsValue(&Positions::end, record_->end); }
  void SetFinValeur(CXError* error, const CXValeur& value) override;
  const char16_t* pszGetDescription() const override { return record_->Fields().description.c_str(); }
  void SetDescription(const CXChaine& text) override;
  const char16_t* pszGetOrganisateur() const override { return record_->Fields().organizer.c_str(); }
  void SetOrganisateur(const CXChaine& text) override;
  const char16_t* pszGetLieu() const override { return record_->Fields().location.c_str(); }
  void SetLieu(const CXChaine& text) override;
  const char16_t* pszGetParticipant() const override { return record_->Fields().attendees.c_str(); }
  void SetParticipant(const CXChaine& text) override;
  const char16_t* pszGetCategories() const override { return record_->Fields().categories.c_str(); }
  void SetCategories(const CXChaine& text) override;
  int32_t nGetPriorite() const override { return record_->Fields().priority; }
  void SetPriorite(int32_t priority) override;
  const char16_t* pszGetCommentaire() const override { return record_->Fields().comment.c_str(); }
  void SetCommentaire(const CXChaine& text) override;
  Ref<CXFicheTextes> pclGetFiche() const override;
  void SetFiche(const CXFicheTextes* value) override;
  bool bGetRepetitionActive() const override;
  void SetRepetitionActive(bool active) override;
  Ref<IRepetition> pclGetRepetition() const override;
  void SetRepetition(IValeurObjetVM* value) override;
  const char16_t* pszGetUID() const override;
  void SetUID(const CXChaine& text) override;
  const char16_t* pszGetTexteAuxiliaire() const override { return record_->Fields().auxiliary_text.c_str(); }
  void SetTexteAuxiliaire(const CXChaine& text) override;
  const char16_t* pszGetRessource() const override { return record_->Fields().resource.c_str(); }
  void SetRessource(const CXChaine& text) override;
  bool bGetJourneeEntiere() const override { return record_->Fields().all_day; }
  void SetJourneeEntiere(bool all_day) override;

  void Reinitialise() override;
  // Replaces the contents of the record, which stays the same object. Listeners are not told.
  void CopieDonneesDe(const IDonneesRendezVous& source) override { record_->Copie(source); }
  // Makes the item work on the caller's record itself, so later setters change that record. The
  // model and the index stay as they were.
  void SetDonnees(IDonneesRendezVous& record) override { record_ = &record; }
  // Affects copies made from this item, not the item's own behaviour: CopieDe then takes over its
  // record and model instead of copying the contents.
  void SetPartage(bool shared) override { shared_ = shared; }

  // Reads the stored date only, which is empty while a number is kept in its place.
  CXDateHeure GetDebut() const override { return record_->start; }
  void SetDebut(const CXDateHeure& moment) override;
  CXDateHeure GetFin() const override { return record_->end; }
  void SetFin(const CXDateHeure& moment) override;
  // Constant: the setter below drops whatever it is given.
  const char16_t* pszGetTexteVide() const override { return u""; }
  void SetTexteVide(const CXChaine&) override {}

  // Hands out the item's own calendar, making it if need be, so changes made through the reference
  // reach the item. This is why the method is not const.
  Ref<IValeurObjetVM> pclGetCalendrier() override { return &Calendar(); }
  void SetCalendrier(IValeurObjetVM* value) override;
  Ref<ICollectionVM> pclGetRappels() override { return &Reminders(); }
  // Answers the fallback alone; pszGetUID uses it only when the record's own UID is empty.
  const char16_t* pszGetUIDSecours() const override { return fallback_uid_.c_str(); }
  void SetUIDSecours(const CXChaine& text) override { fallback_uid_ = text; }

  IModeleAgenda* Model() const override { return model_.get(); }

 private:
  using Notification = void (IEcouteurAgenda::*)(IElementPlanifie&);

  void Notify(Notification notification);
  // Integers that a free item was given as its start and end, kept until a model can turn them into dates. Few items
  // have any, and a listing makes an item for each occurrence, so they are made on demand.
  struct Positions {
    CXValeur start;
    CXValeur end;
  };
  using Position = CXValeur Positions::*;

  template <class T>
  void Change(T& field, const T& value, Notification notification);
  // Empties one of the two numbers and leaves the other. Positions itself is not freed.
  void ClearPosition(Position which) {
    if (positions_) (positions_.get()->*which).Reinitialise();
  }
  CXValeur BoundAsValue(Position which, const CXHorodatage& stored) const;
  // `stored` must be the record's date that matches `which`, since the number and the date stand
  // in for each other.
  void SetBound(Position which, CXHorodatage& stored, CXValeur value, CXError* error, Notification notification);
  CCalendrier& Calendar();
  CListeRappels& Reminders();

  // Never null once the constructor has run, so the getters use it without a check.
  Ref<IDonneesRendezVous> record_;
  std::unique_ptr<Positions> positions_;
  // Null for a free item, which then notifies nobody and keeps numeric dates in positions_.
  Ref<IModeleAgenda> model_;
  int32_t index_ = kNoEntryIndex;
  // Read from the source of a copy, never from its target, and not passed on by CopieDe.
  bool shared_ = false;
  // Most items never use these two, so they are made on demand.
  Ref<CCalendrier> calendar_;
  Ref<CListeRappels> reminders_;
  // Kept outside the record, so items that share a record can have different ones.
  CXChaine fallback_uid_;
};

// Inherits the constructors, so it can be made free or for a model and an index; pclNouveau makes
// a free one.
class CRendezVous final : public VmObject<CRendezVous, ghTypeRendezVous, CElementPlanifie> {
 public:
  using VmObject::VmObject;
  static Ref<CRendezVous> pclNouveau() { return MakeRef<CRendezVous>(); }
};

// Differs from CRendezVous only in its VM type.
class CEvenementTimeline final : public VmObject<CEvenementTimeline, ghTypeEvenementTimeline, CElementPlanifie> {
 public:
  using VmObject::VmObject;
  static Ref<CEvenementTimeline> pclNouveau() { return MakeRef<CEvenementTimeline>(); }
};

// Has the VM create a value of the type that the registry finds under that registration text; `item`, when given, is
// lent its item. Null when the registry does not know the type or there is no VM.
Ref<IValeurObjetVM> CreeObjetVMParType(std::string_view registration, IContexteProprieteVM* vm, IElementPlanifie** item,
                                       CXError* error);

}  // namespace kz
