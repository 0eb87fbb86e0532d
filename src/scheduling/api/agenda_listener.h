#pragma once

#include <cstdint>

#include "foundation/core/ref.h"
#include "foundation/time/time_stamp.h"

namespace kz {

class CXError;
class IDonneesRendezVous;
class IElementPlanifie;
class IRepetition;

// A loaded image may hold any other number.
enum class AgendaMode : int32_t { kDay = 0, kWeek = 1, kMonth = 2, kYear = 3 };

// Which of two hours were given to a setter.
inline constexpr uint32_t kFirstHourGiven = 1;
inline constexpr uint32_t kLastHourGiven = 2;

// How a control hears of the changes of its model. Each call comes from inside the changing operation, after the
// change unless it says otherwise. A listener overrides what it needs.
class IEcouteurAgenda : public virtual Counted {
 public:
  static constexpr int kVersion = 4;
  // The first version that hears vSurAvantToutSupprime.
  static constexpr int kVersionWithClearWarning = 2;

  virtual int vnGenre() const { return kVersion; }

  // A property of an item changed.
  virtual void vSurCommentaire(IElementPlanifie&) {}
  virtual void vSurTexteAuxiliaire(IElementPlanifie&) {}
  virtual void vSurFiche(IElementPlanifie&) {}
  virtual void vSurRepetitionActive(IElementPlanifie&) {}
  virtual void vSurUIDOuJourneeEntiere(IElementPlanifie&) {}
  virtual void vSurRessource(IElementPlanifie&) {}
  // Also sent when the item takes the whole content of another.
  virtual void vSurTitre(IElementPlanifie&) {}
  virtual void vSurCouleur(IElementPlanifie&) {}
  virtual void vSurDebut(IElementPlanifie&) {}
  virtual void vSurFin(IElementPlanifie&) {}
  virtual void vSurDescription(IElementPlanifie&) {}
  virtual void vSurOrganisateur(IElementPlanifie&) {}
  virtual void vSurLieu(IElementPlanifie&) {}
  virtual void vSurParticipant(IElementPlanifie&) {}
  virtual void vSurCategories(IElementPlanifie&) {}
  virtual void vSurPriorite(IElementPlanifie&) {}

  // A property of a stored entry's rule changed. The module never sends vSurRepetitionReserve.
  virtual void vSurTypeRepetition(IRepetition&) {}
  virtual void vSurFinRepetitionDate(IRepetition&) {}
  virtual void vSurMotifRepetition(IRepetition&) {}
  virtual void vSurModeOuRepetition(IRepetition&) {}
  virtual void vSurRepetitionReserve(IRepetition&) {}
  virtual void vSurModeFinRepetition(IRepetition&) {}
  virtual void vSurCompteRepetitions(IRepetition&) {}
  virtual void vSurNombreRepetition(IRepetition&) {}

  // The flags and the error object are those that the operation received.
  virtual void vSurAjout(IDonneesRendezVous&, int32_t /*index*/, uint32_t /*flags*/, CXError*) {}
  // Sent while the entry is still stored.
  virtual void vSurSuppression(IDonneesRendezVous&, int32_t /*index*/, bool /*flag*/) {}
  virtual void vSurToutSupprime() {}

  virtual void vSurModeAffichage(AgendaMode /*old_mode*/, int32_t /*old_days*/, AgendaMode /*mode*/, int32_t /*days*/) {
  }
  virtual void vSurDateAffichee(uint32_t /*origin*/) {}
  virtual void vSurHorairesTravail(const CXHorodatage& /*start*/, const CXHorodatage& /*end*/, uint32_t /*given*/) {}
  virtual void vSurHeuresAffichees(const CXHorodatage& /*first*/, const CXHorodatage& /*last*/, uint32_t /*given*/) {}
  virtual void vSurPremierJourSemaine(int32_t /*old_weekday*/, int32_t /*weekday*/) {}
  virtual void vSurPas(int32_t /*second_step*/, int32_t /*first_step*/) {}
  virtual void vSurMoisAffiche(const CXHorodatage& /*month*/) {}
  // An option, the option text or a period value changed.
  virtual void vSurOptions() {}
  // Sent just before every entry is removed.
  virtual void vSurAvantToutSupprime() {}
  // A planning's first date was set by the language.
  virtual void vSurDateAfficheeLangage(const CXHorodatage& /*date*/) {}
  virtual void vSurTacheGantt(IElementPlanifie& /*task*/, int32_t /*change*/) {}
};

// How a model asks its control what the user has chosen. As it stands, it knows of nothing.
class IFournisseurSelection : public virtual Counted {
 public:
  static constexpr int kProvided = 0;
  static constexpr int kNothing = 1;

  virtual int vnGenre() const { return 1; }
  // Each lends a stored entry, never an occurrence, and answers kProvided; any other answer means there is none.
  virtual int vnRendezVousSelectionne(IDonneesRendezVous*& /*entry*/) { return kNothing; }
  virtual int vnRendezVousCourant(IDonneesRendezVous*& /*entry*/) { return kNothing; }
};

}  // namespace kz
