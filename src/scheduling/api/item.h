#pragma once

#include <cstdint>

#include "component/object/collection.h"
#include "component/object/object_interfaces.h"
#include "scheduling/api/entry.h"
#include "scheduling/api/repetition.h"

namespace kz {

class CXValeur;
class IModeleAgenda;

// The index of an item that was not tied to a model by position.
inline constexpr int32_t kNoEntryIndex = -1;

// A RendezVous, EvénementTimeline or TâcheGantt value: the language's view of one entry. An item that is tied to a
// model tells the model's listeners of each change; a free one tells nobody.
//
// A text that a getter answers lasts until that text changes.
class IElementPlanifie : public virtual IObjetVM, public virtual IValeurObjetVM {
 public:
  // Takes the other's content, or shares its record and model when the other is marked as shared.
  virtual void CopieDe(const IElementPlanifie& source) = 0;
  // Whether both show one record.
  virtual bool bMemesDonnees(const IElementPlanifie& other) const = 0;
  // Ties the item to a model, or to none. With an index, it shows the model's record there, or a new one when there is
  // none.
  virtual void Attache(IModeleAgenda* model, int32_t index) = 0;
  // Never null.
  virtual IDonneesRendezVous* pclGetDonnees() const = 0;
  virtual IDonneesRendezVous* pclGetDonneesComparees() const = 0;
  // Copies the record into `target`; `converter` turns a start or an end given as a position into a date.
  virtual void ExporteVers(IModeleAgenda& converter, IDonneesRendezVous& target) const = 0;
  virtual int32_t nGetIndice() const = 0;

  virtual const char16_t* pszGetTitre() const = 0;
  virtual void SetTitre(const CXChaine& text) = 0;
  virtual uint32_t nGetCouleur() const = 0;
  virtual void SetCouleur(uint32_t colour) = 0;
  // The start and the end as values: date-times, or positions on an integer axis.
  virtual CXValeur GetDebutValeur() const = 0;
  virtual void SetDebutValeur(CXError* error, const CXValeur& value) = 0;
  virtual CXValeur GetFinValeur() const = 0;
  virtual void SetFinValeur(CXError* error, const CXValeur& value) = 0;
  virtual const char16_t* pszGetDescription() const = 0;
  virtual void SetDescription(const CXChaine& text) = 0;
  virtual const char16_t* pszGetOrganisateur() const = 0;
  virtual void SetOrganisateur(const CXChaine& text) = 0;
  virtual const char16_t* pszGetLieu() const = 0;
  virtual void SetLieu(const CXChaine& text) = 0;
  virtual const char16_t* pszGetParticipant() const = 0;
  virtual void SetParticipant(const CXChaine& text) = 0;
  virtual const char16_t* pszGetCategories() const = 0;
  virtual void SetCategories(const CXChaine& text) = 0;
  virtual int32_t nGetPriorite() const = 0;
  virtual void SetPriorite(int32_t priority) = 0;
  virtual const char16_t* pszGetCommentaire() const = 0;
  virtual void SetCommentaire(const CXChaine& text) = 0;
  // The attached value is copied both ways; null empties it.
  virtual Ref<CXFicheTextes> pclGetFiche() const = 0;
  virtual void SetFiche(const CXFicheTextes* value) = 0;
  virtual bool bGetRepetitionActive() const = 0;
  virtual void SetRepetitionActive(bool active) = 0;
  // A new view of the entry's own rule.
  virtual Ref<IRepetition> pclGetRepetition() const = 0;
  // Copies the rule of a Répétition, all but its active flag, and notifies nobody. Any other value is ignored.
  virtual void SetRepetition(IValeurObjetVM* value) = 0;
  // The fallback identifier while the record's UID is empty.
  virtual const char16_t* pszGetUID() const = 0;
  virtual void SetUID(const CXChaine& text) = 0;
  virtual const char16_t* pszGetTexteAuxiliaire() const = 0;
  virtual void SetTexteAuxiliaire(const CXChaine& text) = 0;
  virtual const char16_t* pszGetRessource() const = 0;
  virtual void SetRessource(const CXChaine& text) = 0;
  virtual bool bGetJourneeEntiere() const = 0;
  virtual void SetJourneeEntiere(bool all_day) = 0;

  // Empties the item, and with it the stored entry that it may show.
  virtual void Reinitialise() = 0;
  // The first copies the record's content, and the second shares the record.
  virtual void CopieDonneesDe(const IDonneesRendezVous& source) = 0;
  virtual void SetDonnees(IDonneesRendezVous& record) = 0;
  // Marks the item as shared: see CopieDe.
  virtual void SetPartage(bool shared) = 0;

  virtual CXDateHeure GetDebut() const = 0;
  virtual void SetDebut(const CXDateHeure& moment) = 0;
  virtual CXDateHeure GetFin() const = 0;
  virtual void SetFin(const CXDateHeure& moment) = 0;
  // A text that is always empty.
  virtual const char16_t* pszGetTexteVide() const = 0;
  virtual void SetTexteVide(const CXChaine& text) = 0;

  // The item's own Calendrier and its list of Rappel. Neither is stored with the entry.
  virtual Ref<IValeurObjetVM> pclGetCalendrier() = 0;
  virtual void SetCalendrier(IValeurObjetVM* value) = 0;
  virtual Ref<ICollectionVM> pclGetRappels() = 0;
  virtual const char16_t* pszGetUIDSecours() const = 0;
  virtual void SetUIDSecours(const CXChaine& text) = 0;

  // The model that the item is tied to, or null.
  virtual IModeleAgenda* Model() const = 0;
};

}  // namespace kz
