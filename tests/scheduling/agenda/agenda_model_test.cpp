/*
 * Exercises the agenda model's store, its listeners and its view settings. The fixture's listener
 * logs the names of the calls it gets, and Heard() hands over that log and empties it, so each
 * comparison covers what happened since the one before. Refused calls are checked by what the log
 * lacks as well as by what they return.
 */
#include <functional>

#include "scheduling/items/item.h"
#include "tests/scheduling/support/agenda_fixture.h"

namespace kz {
namespace {

using AgendaModelTest = AgendaTest;

std::string Hours(const CXHorodatage& first, const CXHorodatage& last) {
  return TimeText(first) + "/" + TimeText(last);
}

struct OnRemoval : IEcouteurAgenda {
  explicit OnRemoval(std::function<void()> action) : action(std::move(action)) {}
  void vSurSuppression(IDonneesRendezVous&, int32_t, bool) override { action(); }

  std::function<void()> action;
};

TEST_F(AgendaModelTest, AnItemIsStoredAsACopyUnlessShared) {
  const Ref<CRendezVous> item = CRendezVous::pclNouveau();
  const uint32_t red = 0xFF;
  EXPECT_EQ(model_->vnAjouteElement(*item, &red, 0, nullptr), 0);
  EXPECT_EQ(model_->vnAjouteElement(*item, &red, kAddSharingRecord, nullptr), 1);
  // The copy at 0 keeps its empty title, while the entry at 1 shares the item's record and takes
  // the new one. So one title change is heard, not two.
  item->SetTitre(u"Changed");
  EXPECT_EQ(model_->vpRendezVous(0)->Fields().title, u"");
  EXPECT_EQ(model_->vpRendezVous(0)->Fields().colour, red);
  EXPECT_EQ(model_->vpRendezVous(1)->Fields().title, u"Changed");
  EXPECT_EQ(Heard(), (Names{"vSurAjout", "vSurAjout", "vSurTitre"}));
}

TEST_F(AgendaModelTest, AValueThatIsNoDateAddsNothing) {
  const CXValeur start = CXValeur::DateTime(At("03-04 23:30"));
  EXPECT_EQ(model_->vnAjouteRendezVous(u"", start, CXValeur::Text(u"soon"), 0, {}, {}, 0, &error_), -1);
  EXPECT_EQ(error_.Id(), ErrorId::kNotADateTime);
  EXPECT_EQ(model_->vnAjouteDonnees(nullptr, 0, nullptr), -1);

  CXValeur end;
  // The default end is an hour after the start here, so 23:30 crosses into the next day.
  model_->vFinParDefaut(start, end);
  ASSERT_EQ(model_->vnAjouteRendezVous(u"Late", start, end, 0, {}, u"Hall", 0, nullptr), 0);
  EXPECT_EQ(model_->vpRendezVous(0)->end, At("03-05 00:30"));
  EXPECT_EQ(model_->vpRendezVous(0)->Fields().resource, u"Hall");
}

TEST_F(AgendaModelTest, ListenersAreToldForEachRegistrationAndByTheirVersion) {
  struct FirstVersion : host::AgendaLog {
    int vnGenre() const override { return 1; }
  };
  const Ref<FirstVersion> old = MakeRef<FirstVersion>();
  // Three registrations less one leave two, so the single vSurToutSupprime arrives twice. Removing
  // at 0 from an empty store tells nobody.
  for (int i = 0; i < 3; ++i) model_->vAjouteEcouteur(*old);
  model_->vSupprimeEcouteur(*old);
  model_->vSupprimeRendezVous(0, true);
  model_->vSupprimeTout();
  EXPECT_EQ(old->Take(), Names(2, "vSurToutSupprime"));
  EXPECT_EQ(Heard(), (Names{"vSurAvantToutSupprime", "vSurToutSupprime"}));
}

TEST_F(AgendaModelTest, AListenerMayLeaveAndChangeTheStoreWhileItIsTold) {
  for (const char* day : {"03-04", "03-05", "03-06"}) Add(day, day);
  OnRemoval* listener = nullptr;
  Ref<OnRemoval> held = MakeRef<OnRemoval>([&] {
    model_->vSupprimeEcouteur(*listener);
    // The removal is told while the entry is still stored. Removing position 0 then moves 03-05
    // from 1 to 0, and the outer removal must still take 03-05, not 03-06, which now stands at 1.
    EXPECT_EQ(model_->vnNombreRendezVous(), 3);
    model_->vSupprimeRendezVous(0, false);
  });
  model_->vAjouteEcouteur(*(listener = held.get()));
  // From here only the model holds the listener, and must keep it alive until its call returns,
  // even once it has left.
  held = nullptr;
  model_->vSupprimeRendezVous(1, false);
  EXPECT_EQ(StartsOf(List("01-01", "12-31", 0)), Texts{"03-06 00:00"});
}

TEST_F(AgendaModelTest, VisibleHoursOutOfOrderAreRepaired) {
  const struct {
    const char16_t *first, *last;
    bool accepted;
    const char* hours;
  } cases[] = {
      {nullptr, u"2130", true, "07:00/21:30"}, {u"23", u"22", false, "22:00/23:00"},
      {u"10", u"09", false, "10:00/11:00"},    {u"9", u"18", false, "10:00/11:00"},
      {u"08", u"x", false, "08:00/11:00"},
  };
  // The cases build on each other. Hours in the wrong order become a range of one hour. A refused
  // first hour changes nothing, but a refused last hour still lets the first through: 10:00/11:00
  // becomes 08:00/11:00.
  for (const auto& c : cases) {
    EXPECT_EQ(model_->vbDefinitHeuresAffichees(c.first, c.last), c.accepted) << c.hours;
    EXPECT_EQ(Hours(model_->vpPremiereHeureAffichee(), model_->vpDerniereHeureAffichee()), c.hours);
  }
  EXPECT_EQ(Heard(), Names{"vSurHeuresAffichees"});
}

TEST_F(AgendaModelTest, WorkingHoursThatAreRefusedAreNotTold) {
  // A null keeps the current hour, here an end of 18:00, which a start of 18:00 does not precede.
  EXPECT_FALSE(model_->vbDefinitHorairesTravail(u"18", nullptr));
  EXPECT_FALSE(model_->vbDefinitHorairesTravail(u"09", u"25"));
  model_->vDefinitHorairesTravailJour(u"12", u"09", {}, {}, 1);
  EXPECT_EQ(Heard(), Names{});
  EXPECT_TRUE(model_->vbDefinitHorairesTravail(nullptr, u"16"));
  EXPECT_EQ(Heard(), Names{"vSurHorairesTravail"});

  // Hours are now 08:00 to 16:00, so a day counts 8: 1.5 days make 12 hours, and 4 hours half a
  // day.
  EXPECT_EQ(model_->vdJoursVersHeures(1.5, -1), 12);
  EXPECT_EQ(model_->vdHeuresVersJours(4, -1), 0.5);
  const CXHorodatage closing = At("03-04 16:00");
  EXPECT_FALSE(model_->vbEnTempsDeTravail(closing, -1));
  EXPECT_TRUE(model_->vbDateAutorisee(closing, MomentKind::kEnd, -1));
  EXPECT_TRUE(model_->vbDateAutorisee(At("03-04 03:00"), MomentKind::kAnyHour, -1));
  model_->vDefinitHorairesTravailActifs(false);
  EXPECT_TRUE(model_->vbEnTempsDeTravail(closing, -1));
}

TEST_F(AgendaModelTest, TimeStepsAreRoundedDown) {
  // Below an hour, a step goes down to one that divides 60: 45 to 30, 7 to 6. Zero is raised to 1.
  // Asked for both kinds, the model answers with the second.
  for (const auto& [given, step] : {std::pair{45, 30}, {7, 6}, {60, 60}, {90, 60}, {2000, 1440}, {0, 1}}) {
    model_->vDefinitPas(given, kSecondTimeStep);
    EXPECT_EQ(model_->vnPas(kFirstTimeStep | kSecondTimeStep), step) << given;
  }
  model_->vDefinitPas(15, kFirstTimeStep);
  EXPECT_EQ(model_->vnPas(0), 30);
  const auto minutes = [&](TimeStepKind kind) {
    CXDuree duration;
    model_->vnDureePas(duration, kind);
    return duration.milliseconds / kMillisecondsPerMinute;
  };
  EXPECT_EQ(minutes(TimeStepKind::kFirst), 15);
  EXPECT_EQ(minutes(TimeStepKind::kSmaller), 1);
  model_->vDefinitModeAffichage(AgendaMode::kMonth);
  EXPECT_EQ(minutes(TimeStepKind::kSecond), 1440);
}

TEST_F(AgendaModelTest, TheViewIsToldOnlyWhenItMayHaveChanged) {
  model_->vDefinitModeAffichage(AgendaMode::kWeek);
  model_->vDefinitNombreJours(5);
  model_->vDefinitModeEtJours(AgendaMode::kWeek, 5);
  model_->vDefinitOption3(0);
  EXPECT_EQ(Heard(), Names{});
  // Minus one keeps the five days, yet the view is told.
  model_->vDefinitModeEtJours(AgendaMode::kWeek, -1);
  EXPECT_EQ(model_->vnNombreJours(), 5);
  model_->vDefinitPremierJourSemaine(1);
  model_->vDefinitOption2(0);
  EXPECT_EQ(Heard(), (Names{"vSurModeAffichage", "vSurPremierJourSemaine", "vSurOptions"}));
}

}  // namespace
}  // namespace kz
