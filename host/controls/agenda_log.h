/*
 * Records which notifications an agenda model sends, by name alone and in the order of the calls.
 * Each override of the listener adds its own function name to a list in the base class, and Take
 * hands the list over and leaves an empty one. The arguments are dropped, so the log keeps no
 * reference to an entry and cannot tell which one a notification was about.
 */
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "scheduling/api/agenda_listener.h"

namespace kz::host {

// The names of the notifications that a control has heard, in their order.
class NotificationLog {
 public:
  using Names = std::vector<std::string_view>;

  // Answers those heard since the last call.
  Names Take() { return std::exchange(names_, {}); }

 protected:
  // The name must be a constant.
  void Note(std::string_view name) { names_.push_back(name); }

 private:
  // These are views and own no text, which is why Note asks for constants. The list grows until
  // Take is called. It has no lock, so notifications and Take must not run at once on two threads.
  Names names_;
};

// Listens to an agenda model where a real control would repaint.
class AgendaLog : public IEcouteurAgenda, public NotificationLog {
 public:
  // __func__ is the bare name of the function, here "vSurCommentaire", in static storage, so the
  // view stays valid after the call and after the log is gone. It has to be written in each body:
  // inside a shared helper it would give the helper's name.
  void vSurCommentaire(IElementPlanifie&) override { Note(__func__); }
  void vSurTexteAuxiliaire(IElementPlanifie&) override { Note(__func__); }
  void vSurFiche(IElementPlanifie&) override { Note(__func__); }
  void vSurRepetitionActive(IElementPlanifie&) override { Note(__func__); }
  void vSurUIDOuJourneeEntiere(IElementPlanifie&) override { Note(__func__); }
  void vSurRessource(IElementPlanifie&) override { Note(__func__); }
  void vSurTitre(IElementPlanifie&) override { Note(__func__); }
  void vSurCouleur(IElementPlanifie&) override { Note(__func__); }
  void vSurDebut(IElementPlanifie&) override { Note(__func__); }
  void vSurFin(IElementPlanifie&) override { Note(__func__); }
  void vSurDescription(IElementPlanifie&) override { Note(__func__); }
  void vSurOrganisateur(IElementPlanifie&) override { Note(__func__); }
  void vSurLieu(IElementPlanifie&) override { Note(__func__); }
  void vSurParticipant(IElementPlanifie&) override { Note(__func__); }
  void vSurCategories(IElementPlanifie&) override { Note(__func__); }
  void vSurPriorite(IElementPlanifie&) override { Note(__func__); }
  void vSurTypeRepetition(IRepetition&) override { Note(__func__); }
  void vSurFinRepetitionDate(IRepetition&) override { Note(__func__); }
  void vSurMotifRepetition(IRepetition&) override { Note(__func__); }
  void vSurModeOuRepetition(IRepetition&) override { Note(__func__); }
  void vSurRepetitionReserve(IRepetition&) override { Note(__func__); }
  void vSurModeFinRepetition(IRepetition&) override { Note(__func__); }
  void vSurCompteRepetitions(IRepetition&) override { Note(__func__); }
  void vSurNombreRepetition(IRepetition&) override { Note(__func__); }
  // The error pointer is neither read nor written: the log takes note of an addition and has no
  // say in it.
  void vSurAjout(IDonneesRendezVous&, int32_t, uint32_t, CXError*) override { Note(__func__); }
  void vSurSuppression(IDonneesRendezVous&, int32_t, bool) override { Note(__func__); }
  void vSurToutSupprime() override { Note(__func__); }
  // Nothing merges repeats: two changes of mode between two calls of Take give the same name
  // twice.
  void vSurModeAffichage(AgendaMode, int32_t, AgendaMode, int32_t) override { Note(__func__); }
  void vSurDateAffichee(uint32_t) override { Note(__func__); }
  void vSurHorairesTravail(const CXHorodatage&, const CXHorodatage&, uint32_t) override { Note(__func__); }
  void vSurHeuresAffichees(const CXHorodatage&, const CXHorodatage&, uint32_t) override { Note(__func__); }
  void vSurPremierJourSemaine(int32_t, int32_t) override { Note(__func__); }
  void vSurPas(int32_t, int32_t) override { Note(__func__); }
  void vSurMoisAffiche(const CXHorodatage&) override { Note(__func__); }
  void vSurOptions() override { Note(__func__); }
  void vSurAvantToutSupprime() override { Note(__func__); }
  void vSurDateAfficheeLangage(const CXHorodatage&) override { Note(__func__); }
  void vSurTacheGantt(IElementPlanifie&, int32_t) override { Note(__func__); }
};

}  // namespace kz::host
